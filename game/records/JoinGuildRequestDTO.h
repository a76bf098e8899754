/*
 * Names the guild to join by its id, on top of the shared request fields; unlike
 * LeaveGuildRequestDTO, it adds no country.
 */
#pragma once

#include <string>

#include "engine/json/JsonFields.h"
#include "game/records/BaseRequestDTO.h"

namespace quendle {

// Joining a guild.
struct JoinGuildRequestDTO final : BaseRequestDTO {
    std::string guildId;

    friend bool operator==(const JoinGuildRequestDTO&, const JoinGuildRequestDTO&) = default;
    QUENDLE_JSON_FIELDS_WITH_BASE(JoinGuildRequestDTO, BaseRequestDTO, guildId)
};

}  // namespace quendle
