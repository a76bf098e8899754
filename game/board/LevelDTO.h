#pragma once

#include <vector>

#include "engine/json/JsonFields.h"
#include "game/board/BlockDTO.h"

namespace quendle {

// A campaign level record. The field plays by `level`, whatever number it was found under;
// `version` is kept but read by nothing. A text without "blocks" reads as an empty level.
struct LevelDTO final {
    int level = 0;
    int version = 0;
    std::vector<BlockDTO> blocks;
    QUENDLE_JSON_FIELDS(LevelDTO, level, version, blocks)

    friend bool operator==(const LevelDTO&, const LevelDTO&) = default;
};

}  // namespace quendle
