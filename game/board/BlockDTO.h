#pragma once

#include "engine/json/JsonFields.h"
#include "game/board/BlockType.h"

namespace quendle {

// One block of a level record: its anchor cell, kind and designed hit points (0 for kinds
// without hit points).
struct BlockDTO final {
    int x = 0;
    int y = 0;
    BlockType type = BlockType::Brick;
    int health = 0;
    QUENDLE_JSON_FIELDS(BlockDTO, x, y, type, health)

    friend bool operator==(const BlockDTO&, const BlockDTO&) = default;
};

}  // namespace quendle
