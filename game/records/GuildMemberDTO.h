#pragma once

#include <string>

#include "engine/json/JsonFields.h"

namespace quendle {

// One member of a guild as the backend lists it; memberId is the player's user id.
struct GuildMemberDTO final {
    std::string memberId;
    std::string facebookId;
    std::string nickname;
    std::string countryCode;
    int currentLevel = 0;
    int highScore = 0;
    int guildScore = 0;
    int weeklyHelp = 0;
    int joinTimestamp = 0;

    friend bool operator==(const GuildMemberDTO&, const GuildMemberDTO&) = default;
    QUENDLE_JSON_FIELDS(GuildMemberDTO, memberId, facebookId, nickname, countryCode, currentLevel, highScore,
                        guildScore, weeklyHelp, joinTimestamp)
};

}  // namespace quendle
