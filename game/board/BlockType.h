/*
 * Gives each block kind a fixed number, running without gaps from -1 to 34, which the name table
 * and the range checks in BlockTypes rely on.
 */
#pragma once

namespace quendle {

// The block kinds of the board, as stored in level records.
enum class BlockType : int {
    // Lies below BlockTypes::FirstPlaced, so it has a name but does not count as placed.
    Empty = -1,
    Brick = 0,
    TriBrick1 = 1,
    TriBrick2 = 2,
    TriBrick3 = 3,
    TriBrick4 = 4,
    HorizontalLaser = 5,
    VerticalLaser = 6,
    FullLaser = 7,
    Randomizer = 8,
    CircleBrick1 = 9,
    CircleBrick2 = 10,
    CircleBrick3 = 11,
    CircleBrick4 = 12,
    FullCircleBrick = 13,
    TriangleLeftRotate = 14,
    TriangleRightRotate = 15,
    SquareLeftRotate = 16,
    SquareRightRotate = 17,
    HexagonLeftRotate = 18,
    HexagonRightRotate = 19,
    HorizontalLineDestroyer = 20,
    VerticalLineDestroyer = 21,
    LockableOpen = 22,
    LockableClose = 23,
    Bomb = 24,
    HorizontalLaserLeftRotate = 25,
    HorizontalLaserRightRotate = 26,
    FullLaserLeftRotate = 27,
    FullLaserRightRotate = 28,
    SquareBrickHorizontalMove = 29,
    FullCircleBrickHorizontalMove = 30,
    SquareBrick2By2 = 31,
    FullCircleBrick2By2 = 32,
    SquareBlockFixed = 33,
    // Matches BlockTypes::LastPlaced. A kind added after it needs that bound raised and a name
    // appended to the table.
    UltimateBomb2By2 = 34,
};

}  // namespace quendle
