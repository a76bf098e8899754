/*
 * Fills the parts that the guild info pages share from a guild response. Header and ShowMembers
 * unpack the guild row themselves through RowOf, while Numbers expects the caller to pass the row
 * in. A missing header or list is skipped.
 */
#include "game/social/guild_screens/GuildPageFill.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"

#include "game/records/GetGuildResponseDTO.h"
#include "game/social/guild_screens/GuildInfoItem.h"
#include "game/social/guild_screens/GuildItemFill.h"
#include "game/social/guild_screens/GuildMemberItem.h"
#include "game/social/guild_screens/GuildRowList.h"

namespace quendle::GuildPageFill {

GuildDTO RowOf(const GetGuildResponseDTO& guild) {
    // From gives an optional; when it is empty a default GuildDTO stands in, so callers can read
    // the fields without a check.
    return GuildDTO::From(guild.guild).value_or(GuildDTO{});
}

void Header(const engine::ObjectRef<GuildInfoItem>& header, const GetGuildResponseDTO& guild) {
    if (GuildInfoItem* item = header.Get()) {
        const GuildDTO row = RowOf(guild);
        // The id comes from the response, not the row, so it is passed on even when the row is
        // empty.
        item->Init(guild.guildId, row.guildName, row.guildDescription, row.countryCode,
                   static_cast<int>(row.members.size()));
    }
}

void Numbers(const engine::ObjectRef<engine::Text>& totalScore,
             const engine::ObjectRef<engine::Text>& weeklyHelp,
             const engine::ObjectRef<engine::Text>& requiredLevel,
             const engine::ObjectRef<engine::Text>& status, const GuildDTO& row) {
    GuildItemFill::SetText(totalScore, std::to_string(row.totalGuildScore));
    GuildItemFill::SetText(weeklyHelp, std::to_string(row.totalWeeklyHelp));
    GuildItemFill::SetText(requiredLevel, std::to_string(row.minLevelRequirement));
    // A status of 1 reads as open; 0, 2 or another value reads as close.
    GuildItemFill::SetText(status, row.status == 1 ? "open" : "close");
}

void ShowMembers(GuildRowList* list, const GetGuildResponseDTO& guild, const std::string& userId) {
    if (list == nullptr) {
        return;
    }
    // The rows keep their own copy: the recycling list fills rows long after this call.
    auto row = std::make_shared<const GuildDTO>(RowOf(guild));
    list->Show(static_cast<int>(row->members.size()), [row, userId](engine::GameObject& object, int entry) {
        auto* item = object.GetComponent<GuildMemberItem>();
        if (item == nullptr) {
            return;
        }
        // entry counts from 0 and must stay below the count given to Show; entry 0 is the first
        // member and gets rank 1.
        const GuildMemberDTO& member = row->members[static_cast<std::size_t>(entry)];
        item->Init(entry + 1, member.nickname, member.countryCode, member.currentLevel, member.highScore,
                   member.weeklyHelp, member.memberId == userId, member.memberId == row->leaderMemberId);
    });
}

}  // namespace quendle::GuildPageFill
