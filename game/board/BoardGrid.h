#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "game/board/BoardCell.h"
#include "game/records/GameConstants.h"

namespace quendle {

// The square grid that level records address. Columns -4..4, rows -5..5 in the playing area and
// up to 16 above it; a block spanning several cells is anchored at its bottom-left one.
struct BoardGrid final {
    static constexpr float CellWidth = GameConstants::TOKEN_BLOCK_X_OFFSET;
    static constexpr float CellHeight = GameConstants::TOKEN_BLOCK_Y_OFFSET;
    // Cell anchors sit this far above the row lines, so row 5 lies at the playing area's top.
    static constexpr float AnchorYOffset = 0.135f;
    static constexpr int FirstColumn = GameConstants::TOKEN_COLUMN_START_INDEX;
    static constexpr int LastColumn = GameConstants::TOKEN_COLUMN_END_INDEX;
    static constexpr int FirstRow = GameConstants::TOKEN_ROW_START_INDEX;
    static constexpr int LastPlayRow = GameConstants::TOKEN_ROW_GAME_AREA_END_INDEX;
    static constexpr int LastRow = GameConstants::TOKEN_ROW_END_INDEX;
    // Bricks whose board y is above this edge neither show nor take hits.
    static constexpr float BrickTopEdgeY = 4.42f;

    // The board position of a cell's anchor: (x * 0.715, y * 0.715 + 0.135).
    static engine::Vector2 CellPosition(BoardCell cell);
    // The cell whose anchor is nearest, halves rounded to the even integer (as the designer saves).
    static BoardCell CellAt(engine::Vector2 position);
    static bool IsInside(BoardCell cell);
    // Every cell a block anchored at `anchor` covers with its template's settle offset, row by row.
    static std::vector<BoardCell> CoveredCells(BoardCell anchor, BoardCell settleOffset);
    // A block anchored there lies fully inside the grid.
    static bool Fits(BoardCell anchor, BoardCell settleOffset);
};

}  // namespace quendle
