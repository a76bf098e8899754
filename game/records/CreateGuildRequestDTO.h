/*
 * Carries what the player chose for a new guild, on top of the shared request fields. The names
 * match those in GuildDTO, which reads a status of 1 as open; the default here is 0.
 */
#pragma once

#include <string>

#include "engine/json/JsonFields.h"
#include "game/records/BaseRequestDTO.h"

namespace quendle {

// A new guild.
struct CreateGuildRequestDTO final : BaseRequestDTO {
    std::string guildName;
    std::string guildDescription;
    std::string countryCode;
    int minLevelRequirement = 0;
    int avatar = 0;
    int status = 0;

    friend bool operator==(const CreateGuildRequestDTO&, const CreateGuildRequestDTO&) = default;
    QUENDLE_JSON_FIELDS_WITH_BASE(CreateGuildRequestDTO, BaseRequestDTO, guildName, guildDescription,
                                  countryCode, minLevelRequirement, avatar, status)
};

}  // namespace quendle
