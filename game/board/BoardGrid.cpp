/*
 * Converts between cells and board positions and works out which cells a block covers and whether
 * it fits.
 */
#include "game/board/BoardGrid.h"

#include <cmath>

namespace quendle {
namespace {

int RoundHalfToEven(float value) {
    // Ties go to the even neighbour: 0.5 gives 0 and 1.5 gives 2, where std::round would give 1
    // and 2.
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

engine::Vector2 BoardGrid::CellPosition(BoardCell cell) {
    return {static_cast<float>(cell.x) * CellWidth, static_cast<float>(cell.y) * CellHeight + AnchorYOffset};
}

BoardCell BoardGrid::CellAt(engine::Vector2 position) {
    // nearbyint rounds halves to even in the default rounding mode, which nothing here changes.
    return {RoundHalfToEven(position.x / CellWidth),
            RoundHalfToEven((position.y - AnchorYOffset) / CellHeight)};
}

bool BoardGrid::IsInside(BoardCell cell) {
    return cell.x >= FirstColumn && cell.x <= LastColumn && cell.y >= FirstRow && cell.y <= LastRow;
}

std::vector<BoardCell> BoardGrid::CoveredCells(BoardCell anchor, BoardCell settleOffset) {
    std::vector<BoardCell> cells;
    // Offsets are inclusive, so (0, 0) still yields the anchor cell.
    for (int row = 0; row <= settleOffset.y; ++row) {
        for (int column = 0; column <= settleOffset.x; ++column) {
            cells.push_back(anchor + BoardCell{column, row});
        }
    }
    return cells;
}

bool BoardGrid::Fits(BoardCell anchor, BoardCell settleOffset) {
    // For a non-negative offset, two opposite corners inside the rectangular grid put every cell
    // between them inside too.
    return IsInside(anchor) && IsInside(anchor + settleOffset);
}

}  // namespace quendle
