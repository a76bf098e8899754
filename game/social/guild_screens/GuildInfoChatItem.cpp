/*
 * Fills a notice line with its text and shows the highlight only for a join.
 */
#include "game/social/guild_screens/GuildInfoChatItem.h"

#include "game/social/guild_screens/GuildItemFill.h"

namespace quendle {

void GuildInfoChatItem::Init(const std::string& infoMessage, bool isJoinInfo) {
    GuildItemFill::SetText(_infoMessageText, infoMessage);
    GuildItemFill::SetShown(_highlight, isJoinInfo);
}

}  // namespace quendle
