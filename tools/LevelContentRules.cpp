/*
 * Works out from a level number the hit points its bricks may have, and from a block kind the
 * first level it may appear on. Both are pure functions without state, so the generator and the
 * content tests get the same answers.
 */
#include "tools/LevelContentRules.h"

#include <algorithm>

namespace quendle {

// The division drops the remainder, so the lower bound would be 0 for levels 1 and 2 without its
// floor of 1. Level 1 gives 1 to 3, and level 10 gives 4 to 30.
LevelContentRules::HealthRange LevelContentRules::BrickHealth(int level) {
    return {std::max(1, level * 2 / 5), std::max(3, level * 3)};
}

// A kind is allowed once the level reaches its number, so Bomb is refused on level 21 and allowed
// on 22. Raising a number shuts the kind out of levels whose shipped records may already use it.
int LevelContentRules::UnlockLevel(BlockType type) {
    switch (type) {
        case BlockType::Brick:
            return 1;
        case BlockType::TriBrick1:
        case BlockType::TriBrick2:
        case BlockType::TriBrick3:
        case BlockType::TriBrick4:
            return 3;
        case BlockType::FullCircleBrick:
            return 4;
        case BlockType::CircleBrick1:
        case BlockType::CircleBrick2:
        case BlockType::CircleBrick3:
        case BlockType::CircleBrick4:
            return 6;
        case BlockType::HorizontalLaser:
        case BlockType::VerticalLaser:
            return 8;
        case BlockType::FullLaser:
            return 12;
        case BlockType::Randomizer:
            return 15;
        case BlockType::HorizontalLineDestroyer:
        case BlockType::VerticalLineDestroyer:
            return 18;
        case BlockType::Bomb:
            return 22;
        case BlockType::TriangleLeftRotate:
        case BlockType::TriangleRightRotate:
            return 25;
        case BlockType::SquareLeftRotate:
        case BlockType::SquareRightRotate:
            return 30;
        case BlockType::HexagonLeftRotate:
        case BlockType::HexagonRightRotate:
            return 35;
        case BlockType::LockableOpen:
        case BlockType::LockableClose:
            return 40;
        case BlockType::SquareBrick2By2:
        case BlockType::FullCircleBrick2By2:
            return 45;
        case BlockType::HorizontalLaserLeftRotate:
        case BlockType::HorizontalLaserRightRotate:
            return 50;
        case BlockType::SquareBlockFixed:
            return 55;
        case BlockType::FullLaserLeftRotate:
        case BlockType::FullLaserRightRotate:
            return 60;
        case BlockType::SquareBrickHorizontalMove:
        case BlockType::FullCircleBrickHorizontalMove:
            return 70;
        case BlockType::UltimateBomb2By2:
            return 100;
        case BlockType::Empty:
            break;
    }
    // One past the last level, here 1201, so no campaign level admits an empty cell or a value the
    // switch doesn't list.
    return LevelCount + 1;
}

}  // namespace quendle
