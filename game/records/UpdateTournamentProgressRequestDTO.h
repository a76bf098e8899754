#pragma once

#include "engine/json/JsonFields.h"
#include "game/records/BaseRequestDTO.h"

namespace quendle {

// The tournament bricks not yet sent.
struct UpdateTournamentProgressRequestDTO final : BaseRequestDTO {
    int brickAmountDelta = 0;

    friend bool operator==(const UpdateTournamentProgressRequestDTO&,
                           const UpdateTournamentProgressRequestDTO&) = default;
    QUENDLE_JSON_FIELDS_WITH_BASE(UpdateTournamentProgressRequestDTO, BaseRequestDTO, brickAmountDelta)
};

}  // namespace quendle
