/*
 * Fills a chat bubble with its sender and text, then sets its height and side; every call sets all
 * of these again, so a reused bubble keeps nothing from its last message.
 */
#include "game/social/guild_screens/GuildUpdateChatItem.h"

#include "engine/ui/RectTransform.h"
#include "game/social/guild_screens/GuildItemFill.h"

namespace quendle {

void GuildUpdateChatItem::Init(const std::string& senderName, const std::string& message, float messageHeight,
                               bool isMyMessage) {
    GuildItemFill::SetText(_senderNameText, senderName);
    GuildItemFill::SetText(_messageText, message);
    if (engine::RectTransform* rect = _rectTransform.Get()) {
        // A message 120 high gives 200 + 120 = 320; the width is kept.
        rect->SetSizeDelta({rect->SizeDelta().x, _initialGuildChatItemSize + messageHeight});
    }
    if (engine::RectTransform* content = _messageContent.Get()) {
        // By default x is 260 for the player's own message and -260 for another's.
        const float x =
            isMyMessage ? _guildChatMessageContentLayoutOffset : -_guildChatMessageContentLayoutOffset;
        content->SetAnchoredPosition({x, content->AnchoredPosition().y});
    }
    GuildItemFill::SetShown(_highlight, isMyMessage);
}

}  // namespace quendle
