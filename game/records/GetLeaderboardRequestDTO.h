#pragma once

#include <string>

#include "engine/json/JsonFields.h"
#include "game/records/BaseRequestDTO.h"

namespace quendle {

// The request of the global and local leaderboards.
struct GetLeaderboardRequestDTO final : BaseRequestDTO {
    std::string countryCode;

    friend bool operator==(const GetLeaderboardRequestDTO&, const GetLeaderboardRequestDTO&) = default;
    QUENDLE_JSON_FIELDS_WITH_BASE(GetLeaderboardRequestDTO, BaseRequestDTO, countryCode)
};

}  // namespace quendle
