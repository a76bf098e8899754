/*
 * Describes one ranked player and lists the fields for JSON. Leaderboard replies and the stored
 * RankingData share it, so a field change affects both.
 */
#pragma once

#include <string>

#include "engine/json/JsonFields.h"

namespace quendle {

// One leaderboard row.
struct PlayerDTO final {
    std::string userId;
    std::string nickname;
    std::string countryCode;
    int rank = 0;
    int currentLevel = 0;
    int highScore = 0;

    friend bool operator==(const PlayerDTO&, const PlayerDTO&) = default;
    QUENDLE_JSON_FIELDS(PlayerDTO, userId, nickname, countryCode, rank, currentLevel, highScore)
};

}  // namespace quendle
