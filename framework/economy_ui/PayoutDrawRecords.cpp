/*
 * Looks up draw entries by context through a map of vector positions that is rebuilt lazily after
 * an addition.
 */
#include "framework/economy_ui/PayoutDrawRecords.h"

#include <utility>

namespace norvo {

void DrawRecords::BuildCache() const {
    if (cacheBuilt) {
        return;
    }
    entryCache.clear();
    for (std::size_t i = 0; i < allDrawEnteries.size(); ++i) {
        // Positions, unlike pointers, survive growth and copying of the vector. emplace keeps the
        // first of two entries with the same context.
        entryCache.emplace(allDrawEnteries[i].payoutContext, i);
    }
    cacheBuilt = true;
}

DrawEntry* DrawRecords::Find(std::string_view context) {
    BuildCache();
    const auto it = entryCache.find(context);
    return it != entryCache.end() ? &allDrawEnteries[it->second] : nullptr;
}

const DrawEntry* DrawRecords::Find(std::string_view context) const {
    BuildCache();
    const auto it = entryCache.find(context);
    return it != entryCache.end() ? &allDrawEnteries[it->second] : nullptr;
}

// Growth may move the entries, so pointers from an earlier Find must not be used afterwards.
void DrawRecords::Add(DrawEntry entry) {
    allDrawEnteries.push_back(std::move(entry));
    cacheBuilt = false;
}

}  // namespace norvo
