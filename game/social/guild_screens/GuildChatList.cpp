/*
 * Keeps the chat's lines and tells the scroll pool only how high each row is. The pool knows a row
 * by its index, so when it places one, GuildChatRowSlot::Setup finds the list above it and FillRow
 * copies in the line at that index. This works only while row indices and positions in _entries
 * agree, so Show, Add and Clear change both. Without a pool the lines are still kept.
 */
#include "game/social/guild_screens/GuildChatList.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/social/guild_screens/GuildInfoChatItem.h"
#include "game/social/guild_screens/GuildUpdateChatItem.h"
#include "plugins/VeltoVerticalScrollRectPoolController.h"

namespace quendle {

// With a base of 200, a text measured at 48 makes a row of 248; for a notice textHeight is
// ignored.
float GuildChatList::RowHeight(const GuildChatEntry& entry) const {
    return entry.kind == GuildChatEntry::Kind::Bubble ? _bubbleBaseHeight + entry.textHeight : _noticeHeight;
}

void GuildChatList::Show(std::vector<GuildChatEntry> entries) {
    _entries = std::move(entries);
    std::vector<float> heights;
    heights.reserve(_entries.size());
    for (const GuildChatEntry& entry : _entries) {
        heights.push_back(RowHeight(entry));
    }
    if (auto* pool = _pool.Get()) {
        pool->SetupRows(std::move(heights));
    }
}

void GuildChatList::Add(GuildChatEntry entry) {
    const float height = RowHeight(entry);
    // Stored before the pool is told, so that a row placed during that call already finds its
    // line.
    _entries.push_back(std::move(entry));
    if (auto* pool = _pool.Get()) {
        // The first line starts the rows; later ones go below it.
        if (pool->RowCount() == 0) {
            pool->SetupRows({height});
        } else {
            pool->AddRow(height);
        }
    }
}

void GuildChatList::Clear() {
    _entries.clear();
    if (auto* pool = _pool.Get()) {
        pool->Clear();
    }
}

void GuildChatList::FillRow(GuildChatRowSlot& row, int index) const {
    // An index outside the lines leaves entry null, which hides both parts instead of reading past
    // the end.
    const bool known = index >= 0 && index < static_cast<int>(_entries.size());
    const GuildChatEntry* entry = known ? &_entries[static_cast<std::size_t>(index)] : nullptr;
    const bool bubble = entry != nullptr && entry->kind == GuildChatEntry::Kind::Bubble;
    const bool notice = entry != nullptr && entry->kind == GuildChatEntry::Kind::Notice;
    if (GuildUpdateChatItem* item = row._bubble.Get()) {
        // Rows are reused for other lines, so the part that is not needed must be switched off as
        // well.
        item->GetGameObject().SetActive(bubble);
        if (bubble) {
            item->Init(entry->senderName, entry->text, entry->textHeight, entry->highlighted);
        }
    }
    if (GuildInfoChatItem* item = row._notice.Get()) {
        item->GetGameObject().SetActive(notice);
        if (notice) {
            item->Init(entry->text, entry->highlighted);
        }
    }
}

void GuildChatRowSlot::Setup(int index) {
    if (auto* list = GetComponentInParent<GuildChatList>(true)) {
        list->FillRow(*this, index);
    }
}

}  // namespace quendle
