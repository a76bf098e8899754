/*
 * Wraps several guilds in one reply. Each entry is a GetGuildResponseDTO whose guild row is still
 * raw JSON, which GuildDTO::From can turn into a record.
 */
#pragma once

#include <vector>

#include "engine/json/JsonFields.h"
#include "game/records/BaseResponseDTO.h"
#include "game/records/GetGuildResponseDTO.h"

namespace quendle {

// A list of guilds.
struct GetGuildsResponseDTO final : BaseResponseDTO {
    std::vector<GetGuildResponseDTO> guilds;

    friend bool operator==(const GetGuildsResponseDTO&, const GetGuildsResponseDTO&) = default;
    QUENDLE_JSON_FIELDS_WITH_BASE(GetGuildsResponseDTO, BaseResponseDTO, guilds)
};

}  // namespace quendle
