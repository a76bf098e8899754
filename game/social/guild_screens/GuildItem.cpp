/*
 * Fills a guild row and keeps its id, which the button's handler later passes to OnJoinGuild.
 */
#include "game/social/guild_screens/GuildItem.h"

#include "game/social/guild_screens/GuildItemFill.h"

namespace quendle {

void GuildItem::Init(const std::string& guildId, const std::string& guildName, const std::string& countryCode,
                     int /*totalGuildScore*/, int /*avatar*/, int /*totalWeeklyHelp*/, int memberCount) {
    _guildId = guildId;
    GuildItemFill::SetText(_guildNameText, guildName);
    GuildItemFill::SetText(_guildMemberCountText, GuildItemFill::MemberCount(memberCount));
    GuildItemFill::SetFlag(_guildFlagImage, countryCode);
}

void GuildItem::OnJoinGuildButtonClicked() {
    // Calling an empty std::function throws, so a row without an action ignores the click.
    if (OnJoinGuild) {
        OnJoinGuild(_guildId);
    }
}

}  // namespace quendle
