/*
 * Carries one leaderboard's type and its player rows. GetAllLeaderboardsResponseDTO uses it as an
 * element, and RankingData stores the same two fields without the response base.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonFields.h"
#include "game/records/BaseResponseDTO.h"
#include "game/records/PlayerDTO.h"

namespace quendle {

// One leaderboard.
struct GetLeaderboardResponseDTO : BaseResponseDTO {
    std::string leaderboardType;
    std::vector<PlayerDTO> leaderboard;

    friend bool operator==(const GetLeaderboardResponseDTO&, const GetLeaderboardResponseDTO&) = default;
    QUENDLE_JSON_FIELDS_WITH_BASE(GetLeaderboardResponseDTO, BaseResponseDTO, leaderboardType, leaderboard)
};

}  // namespace quendle
