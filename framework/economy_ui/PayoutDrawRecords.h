#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonFields.h"

namespace norvo {

// The draw statistics of one payout context.
struct DrawEntry {
    std::string payoutContext;
    // Payout item names still in the fixed-odds deck.
    std::vector<std::string> deck;
    int totalDrawCount = 0;
    // The sum of unit value x amount over all results.
    int totalDrawValue = 0;
    // The number of the next result, from 1.
    int nthDraw = 1;

    // 0 before the first result, else the value per result truncated toward zero.
    int GetAverageValue() const { return totalDrawCount == 0 ? 0 : totalDrawValue / totalDrawCount; }

    QUENDLE_JSON_FIELDS(DrawEntry, payoutContext, deck, totalDrawCount, totalDrawValue, nthDraw)
};

// "payout_draw_records": one entry per payout specification (the stored key is spelt so).
struct DrawRecords {
    static constexpr std::string_view storageKey = "payout_draw_records";

    std::vector<DrawEntry> allDrawEnteries;

    // The entry of the context, null when none; the index is built on the first lookup (not stored).
    DrawEntry* Find(std::string_view context);
    const DrawEntry* Find(std::string_view context) const;
    void Add(DrawEntry entry);

    QUENDLE_JSON_FIELDS(DrawRecords, allDrawEnteries)

private:
    void BuildCache() const;
    mutable std::map<std::string, std::size_t, std::less<>> entryCache;
    mutable bool cacheBuilt = false;
};

// A payout item's distance from the value a targeted draw wants (the context member holds the
// item's name).
struct PayoutValueDistanceEntry {
    long long distance = 0;
    std::string payoutContext;
};

}  // namespace norvo
