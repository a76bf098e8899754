#pragma once

#include <string_view>

#include "game/board/BlockCategory.h"
#include "game/board/BlockType.h"

namespace quendle {

// What each block kind is: placeable, a brick, a laser, and its name.
struct BlockTypes final {
    static constexpr int FirstPlaced = 0;
    static constexpr int LastPlaced = 34;
    static constexpr int PlacedCount = LastPlaced - FirstPlaced + 1;

    // Kinds a record may place (0 to 34); Empty is the designer's eraser, never a block.
    static bool IsPlaced(int value) { return value >= FirstPlaced && value <= LastPlaced; }
    static BlockCategory CategoryOf(BlockType type);
    static bool IsBrick(BlockType type) { return CategoryOf(type) == BlockCategory::Brick; }
    static bool IsLaser(BlockType type) { return CategoryOf(type) == BlockCategory::Laser; }
    // The enumeration member's name; empty for a value outside -1 to 34.
    static std::string_view NameOf(BlockType type);
};

}  // namespace quendle
