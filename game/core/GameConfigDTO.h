#pragma once

#include <vector>

#include "engine/json/JsonFields.h"
#include "game/core/ArenaConfigDTO.h"
#include "game/core/CarConfigDTO.h"

namespace quendle {

struct GameConfigDTO final {
    std::vector<ArenaConfigDTO> arenaConfigs;
    std::vector<CarConfigDTO> carConfigs;

    // The tables the game ships with.
    static GameConfigDTO BuiltIn();

    QUENDLE_JSON_FIELDS(GameConfigDTO, arenaConfigs, carConfigs)
};

}  // namespace quendle
