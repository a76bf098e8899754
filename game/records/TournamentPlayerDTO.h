#pragma once

#include <string>

#include "engine/json/JsonFields.h"

namespace quendle {

// One row of a tournament group's standings.
struct TournamentPlayerDTO final {
    std::string userId;
    std::string nickname;
    std::string countryCode;
    int rank = 0;
    int brickAmount = 0;

    friend bool operator==(const TournamentPlayerDTO&, const TournamentPlayerDTO&) = default;
    QUENDLE_JSON_FIELDS(TournamentPlayerDTO, userId, nickname, countryCode, rank, brickAmount)
};

}  // namespace quendle
