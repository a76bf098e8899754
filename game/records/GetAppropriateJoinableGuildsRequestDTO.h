#pragma once

#include <string>

#include "engine/json/JsonFields.h"
#include "game/records/BaseRequestDTO.h"

namespace quendle {

// The request of guilds the player may join.
struct GetAppropriateJoinableGuildsRequestDTO final : BaseRequestDTO {
    std::string countryCode;

    friend bool operator==(const GetAppropriateJoinableGuildsRequestDTO&,
                           const GetAppropriateJoinableGuildsRequestDTO&) = default;
    QUENDLE_JSON_FIELDS_WITH_BASE(GetAppropriateJoinableGuildsRequestDTO, BaseRequestDTO, countryCode)
};

}  // namespace quendle
