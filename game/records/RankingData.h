#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonFields.h"
#include "game/records/PlayerDTO.h"

namespace quendle {

// The stored copy of one leaderboard.
struct RankingData final {
    std::string leaderboardType;
    std::vector<PlayerDTO> leaderboard;

    friend bool operator==(const RankingData&, const RankingData&) = default;
    QUENDLE_JSON_FIELDS(RankingData, leaderboardType, leaderboard)
};

// The stored copy of an answer that carries every leaderboard at once.
struct AllRankingData final {
    std::vector<RankingData> leaderboards;

    friend bool operator==(const AllRankingData&, const AllRankingData&) = default;
    QUENDLE_JSON_FIELDS(AllRankingData, leaderboards)
};

}  // namespace quendle
