#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "plugins/IVeltoScrollPoolItem.h"

namespace velto {
class VeltoVerticalScrollRectPoolController;
}

namespace quendle {

class GuildChatRowSlot;
class GuildInfoChatItem;
class GuildUpdateChatItem;

// One line of the guild chat: a member's message bubble, or a notice of a member joining or
// leaving the team.
struct GuildChatEntry {
    enum class Kind { Bubble, Notice };

    Kind kind = Kind::Bubble;
    std::string senderName;
    // The message as it is shown, or the notice's line.
    std::string text;
    // The message's measured height (bubbles).
    float textHeight = 0.0f;
    // The player's own message, or a member joining.
    bool highlighted = false;
};

// The guild chat's history on the recycling list, the first line on top: every line is kept, but
// only the rows near the view exist, each as high as its line (a bubble its measured text over
// the bubble's own size, a notice the notice's height) and filled when the list places it.
class GuildChatList final : public engine::Component {
public:
    engine::ObjectRef<velto::VeltoVerticalScrollRectPoolController> _pool;
    // A bubble row's height over its measured text, the bubble template's; a notice row's height.
    float _bubbleBaseHeight = 0.0f;
    float _noticeHeight = 0.0f;

    // Replaces the lines.
    void Show(std::vector<GuildChatEntry> entries);
    // A line below the last; the view stays where it is.
    void Add(GuildChatEntry entry);
    void Clear();
    const std::vector<GuildChatEntry>& Entries() const { return _entries; }
    // Called by a row placed at a list position: shows its line's bubble or notice.
    void FillRow(GuildChatRowSlot& row, int index) const;

private:
    float RowHeight(const GuildChatEntry& entry) const;

    std::vector<GuildChatEntry> _entries;
};

// The recycling list's item on the chat's row template, which holds a bubble and a notice: hands
// its placement to the list above it, which shows the one its line needs.
class GuildChatRowSlot final : public engine::Component, public velto::IVeltoScrollPoolItem {
public:
    engine::ObjectRef<GuildUpdateChatItem> _bubble;
    engine::ObjectRef<GuildInfoChatItem> _notice;

    void Setup(int index) override;
};

}  // namespace quendle
