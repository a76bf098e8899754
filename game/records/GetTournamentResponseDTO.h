#pragma once

#include <optional>
#include <vector>

#include "engine/json/JsonFields.h"
#include "engine/json/JsonValue.h"
#include "game/records/BaseResponseDTO.h"
#include "game/records/OptionalRecordJson.h"
#include "game/records/TournamentDataDTO.h"

namespace quendle {

// The tournament state. The standings rows belong to the social code, which reads them from their JSON.
struct GetTournamentResponseDTO final : BaseResponseDTO {
    bool isJoinedToTournament = false;
    bool isTournamentFinished = false;
    std::optional<TournamentDataDTO> tournamentData;
    std::vector<engine::JsonValue> tournament;

    QUENDLE_JSON_FIELDS_WITH_BASE(GetTournamentResponseDTO, BaseResponseDTO, isJoinedToTournament,
                                  isTournamentFinished, tournamentData, tournament)
};

}  // namespace quendle
