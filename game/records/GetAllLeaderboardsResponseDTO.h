/*
 * Wraps several leaderboards in one reply. Each entry is a complete GetLeaderboardResponseDTO with
 * its own base fields, and AllRankingData is the stored counterpart without them.
 */
#pragma once

#include <vector>

#include "engine/json/JsonFields.h"
#include "game/records/BaseResponseDTO.h"
#include "game/records/GetLeaderboardResponseDTO.h"

namespace quendle {

// Every leaderboard at once.
struct GetAllLeaderboardsResponseDTO final : BaseResponseDTO {
    std::vector<GetLeaderboardResponseDTO> leaderboards;

    friend bool operator==(const GetAllLeaderboardsResponseDTO&,
                           const GetAllLeaderboardsResponseDTO&) = default;
    QUENDLE_JSON_FIELDS_WITH_BASE(GetAllLeaderboardsResponseDTO, BaseResponseDTO, leaderboards)
};

}  // namespace quendle
