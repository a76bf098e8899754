#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonFields.h"
#include "engine/json/JsonValue.h"
#include "engine/json/RecordJson.h"
#include "game/records/GuildMemberDTO.h"

namespace quendle {

// One guild's row; its id travels beside it (GetGuildResponseDTO). Members keep the backend's
// order. A status of 1 means open.
struct GuildDTO final {
    std::string guildName;
    std::string guildDescription;
    std::string countryCode;
    std::string leaderMemberId;
    int minLevelRequirement = 0;
    int avatar = 0;
    int status = 0;
    int totalGuildScore = 0;
    int totalWeeklyHelp = 0;
    std::vector<GuildMemberDTO> members;

    // The row a reply carries as raw JSON; none when it is missing, null or not a guild row.
    static std::optional<GuildDTO> From(const engine::JsonValue& guild) {
        if (!guild.is_object()) {
            return std::nullopt;
        }
        auto parsed = engine::RecordJson::FromValue<GuildDTO>(guild);
        return parsed ? std::optional<GuildDTO>(std::move(*parsed)) : std::nullopt;
    }

    friend bool operator==(const GuildDTO&, const GuildDTO&) = default;
    QUENDLE_JSON_FIELDS(GuildDTO, guildName, guildDescription, countryCode, leaderMemberId,
                        minLevelRequirement, avatar, status, totalGuildScore, totalWeeklyHelp, members)
};

}  // namespace quendle
