#pragma once

#include <string>

#include "engine/json/JsonFields.h"
#include "game/records/BaseRequestDTO.h"

namespace quendle {

// A guild's changed details.
struct UpdateGuildRequestDTO final : BaseRequestDTO {
    std::string guildId;
    std::string guildName;
    std::string guildDescription;
    int minLevelRequirement = 0;
    int avatar = 0;
    int status = 0;

    friend bool operator==(const UpdateGuildRequestDTO&, const UpdateGuildRequestDTO&) = default;
    QUENDLE_JSON_FIELDS_WITH_BASE(UpdateGuildRequestDTO, BaseRequestDTO, guildId, guildName, guildDescription,
                                  minLevelRequirement, avatar, status)
};

}  // namespace quendle
