#pragma once

#include <string>

#include "engine/json/JsonFields.h"
#include "engine/json/JsonValue.h"
#include "game/records/BaseResponseDTO.h"

namespace quendle {

// One guild. The guild row belongs to the social code, which reads it from its JSON.
struct GetGuildResponseDTO : BaseResponseDTO {
    std::string guildId;
    engine::JsonValue guild;

    QUENDLE_JSON_FIELDS_WITH_BASE(GetGuildResponseDTO, BaseResponseDTO, guildId, guild)
};

}  // namespace quendle
