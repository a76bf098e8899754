#pragma once

#include <cstdint>
#include <string>

#include "engine/json/JsonFields.h"

namespace quendle {

// The joined tournament; empty ids mean none is joined.
struct TournamentDataDTO final {
    std::string tournamentBaseId;
    std::string tournamentGroupId;
    std::int32_t endTimestamp = 0;  // server Unix seconds

    friend bool operator==(const TournamentDataDTO&, const TournamentDataDTO&) = default;
    QUENDLE_JSON_FIELDS(TournamentDataDTO, tournamentBaseId, tournamentGroupId, endTimestamp)
};

}  // namespace quendle
