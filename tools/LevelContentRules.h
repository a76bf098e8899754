#pragma once

#include "game/board/BlockType.h"

namespace quendle {

// The rules the campaign's level records keep: which kinds a level may use and the hit points
// its bricks may have. The generator follows them and the content sweep checks them.
struct LevelContentRules final {
    struct HealthRange {
        int min = 1;
        int max = 1;
    };

    static constexpr int LevelCount = 1200;
    // The field builds at most this many occupied cells.
    static constexpr int MaxOccupiedCells = 99;

    // Designed hit points of a brick on `level`: green up to the level, purple up to twice it,
    // red up to three times it, never below two fifths of it.
    static HealthRange BrickHealth(int level);
    // The first level a kind may appear on.
    static int UnlockLevel(BlockType type);
    // Anything but the plain square brick.
    static bool IsSpecial(BlockType type) { return type != BlockType::Brick; }
};

}  // namespace quendle
