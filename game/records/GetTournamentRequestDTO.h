#pragma once

#include "engine/json/JsonFields.h"
#include "game/records/BaseRequestDTO.h"

namespace quendle {

// The tournament state request; tournamentActive is always true.
struct GetTournamentRequestDTO final : BaseRequestDTO {
    bool tournamentActive = false;
    int brickAmountDelta = 0;

    friend bool operator==(const GetTournamentRequestDTO&, const GetTournamentRequestDTO&) = default;
    QUENDLE_JSON_FIELDS_WITH_BASE(GetTournamentRequestDTO, BaseRequestDTO, tournamentActive, brickAmountDelta)
};

}  // namespace quendle
