/*
 * Answers what a kind is called and which category it belongs to. Names come from a table indexed
 * by the kind's number, categories from a switch whose default relies on the placed range.
 */
#include "game/board/BlockTypes.h"

#include <array>

namespace quendle {
namespace {

// The order must follow the enumeration, starting at -1. A missing entry would still compile and
// leave an empty name at the end, which the template loader reports as an unknown kind.
constexpr std::array<std::string_view, BlockTypes::PlacedCount + 1> Names = {
    "Empty",
    "Brick",
    "TriBrick1",
    "TriBrick2",
    "TriBrick3",
    "TriBrick4",
    "HorizontalLaser",
    "VerticalLaser",
    "FullLaser",
    "Randomizer",
    "CircleBrick1",
    "CircleBrick2",
    "CircleBrick3",
    "CircleBrick4",
    "FullCircleBrick",
    "TriangleLeftRotate",
    "TriangleRightRotate",
    "SquareLeftRotate",
    "SquareRightRotate",
    "HexagonLeftRotate",
    "HexagonRightRotate",
    "HorizontalLineDestroyer",
    "VerticalLineDestroyer",
    "LockableOpen",
    "LockableClose",
    "Bomb",
    "HorizontalLaserLeftRotate",
    "HorizontalLaserRightRotate",
    "FullLaserLeftRotate",
    "FullLaserRightRotate",
    "SquareBrickHorizontalMove",
    "FullCircleBrickHorizontalMove",
    "SquareBrick2By2",
    "FullCircleBrick2By2",
    "SquareBlockFixed",
    "UltimateBomb2By2",
};

}  // namespace

BlockCategory BlockTypes::CategoryOf(BlockType type) {
    switch (type) {
        case BlockType::HorizontalLaser:
        case BlockType::VerticalLaser:
        case BlockType::FullLaser:
        case BlockType::HorizontalLaserLeftRotate:
        case BlockType::HorizontalLaserRightRotate:
        case BlockType::FullLaserLeftRotate:
        case BlockType::FullLaserRightRotate:
            return BlockCategory::Laser;
        case BlockType::Randomizer:
            return BlockCategory::Randomizer;
        case BlockType::SquareBlockFixed:
            return BlockCategory::Fixed;
        // Any placed kind not listed above is a brick, so a new kind that is not one needs its own
        // case. Empty (-1) and 35 fall outside the range and give None.
        default:
            return IsPlaced(static_cast<int>(type)) ? BlockCategory::Brick : BlockCategory::None;
    }
}

std::string_view BlockTypes::NameOf(BlockType type) {
    // Shifted by one because Empty is -1: it reads entry 0, kind 34 reads entry 35, and kind 35 is
    // out of range.
    const int index = static_cast<int>(type) + 1;
    if (index < 0 || index >= static_cast<int>(Names.size())) {
        return {};
    }
    return Names[static_cast<std::size_t>(index)];
}

}  // namespace quendle
