/*
 * Fills a guild's header through the GuildItemFill helpers, which skip a part that is not set, and
 * keeps the guild's id for GuildId.
 */
#include "game/social/guild_screens/GuildInfoItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/social/guild_screens/GuildItemFill.h"

namespace quendle {

void GuildInfoItem::Init(const std::string& guildId, const std::string& guildName,
                         const std::string& guildDescription, const std::string& countryCode,
                         int memberCount) {
    _guildId = guildId;
    GuildItemFill::SetText(_guildNameText, guildName);
    GuildItemFill::SetText(_guildDescriptionText, guildDescription);
    // Set on every Init, so a text hidden for an empty description shows again when the next guild
    // has one.
    if (engine::Text* description = _guildDescriptionText.Get()) {
        description->GetGameObject().SetActive(!guildDescription.empty());
    }
    GuildItemFill::SetText(_guildMemberCountText, GuildItemFill::MemberCount(memberCount));
    GuildItemFill::SetFlag(_guildFlagImage, countryCode);
}

}  // namespace quendle
