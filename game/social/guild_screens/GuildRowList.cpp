/*
 * Entries count from the top while the pool counts positions from the bottom, so the list keeps
 * the count and fill callback and turns the position each slot passes on into an entry.
 */
#include "game/social/guild_screens/GuildRowList.h"

#include "engine/core/GameObject.h"
#include "plugins/VeltoVerticalScrollRectPoolController.h"

namespace quendle {

void GuildRowList::Show(int count, Fill fill) {
    Clear();
    _count = count;
    _fill = std::move(fill);
    // Count and callback are stored first because FillRow reads both for a row placed by Setup.
    if (auto* pool = _pool.Get(); pool != nullptr && count > 0) {
        // The recycling list counts from the bottom: the first entry's row is the highest.
        pool->Setup(count - 1, count);
    }
}

void GuildRowList::Clear() {
    if (auto* pool = _pool.Get()) {
        pool->Clear();
    }
    _count = 0;
    _fill = nullptr;
}

void GuildRowList::FillRow(GuildRowSlot& row, int index) const {
    // With 5 entries, position 4 gives entry 0, position 0 gives entry 4, and position 5 gives -1,
    // which hides the body.
    const int entry = _count - 1 - index;
    const bool shown = entry >= 0 && entry < _count && _fill != nullptr;
    if (engine::GameObject* body = row._body.Get()) {
        body->SetActive(shown);
    }
    if (shown) {
        _fill(row.GetGameObject(), entry);
    }
}

void GuildRowSlot::Setup(int index) {
    if (auto* list = GetComponentInParent<GuildRowList>(true)) {
        list->FillRow(*this, index);
    }
}

}  // namespace quendle
