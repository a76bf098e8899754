/*
 * Names one guild by its id, on top of the shared request fields; the id is empty until the caller
 * sets it.
 */
#pragma once

#include <string>

#include "engine/json/JsonFields.h"
#include "game/records/BaseRequestDTO.h"

namespace quendle {

// The request of one guild.
struct GetGuildRequestDTO final : BaseRequestDTO {
    std::string guildId;

    friend bool operator==(const GetGuildRequestDTO&, const GetGuildRequestDTO&) = default;
    QUENDLE_JSON_FIELDS_WITH_BASE(GetGuildRequestDTO, BaseRequestDTO, guildId)
};

}  // namespace quendle
