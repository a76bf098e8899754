/*
 * Checks the cell and position conversions in both directions, the rounding of ties, and the cells
 * and limits of larger blocks.
 */
#include "game/board/BoardGrid.h"

#include <gtest/gtest.h>

namespace quendle {
namespace {

TEST(BoardGridTest, CellAnchorsFollowTheGrid) {
    struct Case {
        BoardCell cell;
        float x;
        float y;
    };
    // For (-4, -5), x is -4 * 0.715 = -2.86 and y is -5 * 0.715 + 0.135 = -3.44.
    const Case cases[] = {
        {{0, 0}, 0.0f, 0.135f},   {{-4, -5}, -2.86f, -3.44f}, {{4, 5}, 2.86f, 3.71f},
        {{0, 16}, 0.0f, 11.575f}, {{3, 6}, 2.145f, 4.425f},
    };
    for (const Case& c : cases) {
        const engine::Vector2 at = BoardGrid::CellPosition(c.cell);
        EXPECT_NEAR(at.x, c.x, 1e-5f) << c.cell.x << "," << c.cell.y;
        EXPECT_NEAR(at.y, c.y, 1e-5f) << c.cell.x << "," << c.cell.y;
        EXPECT_EQ(BoardGrid::CellAt(at), c.cell);
    }
    // Row 5 is the last one below the bricks' top edge, row 6 the first above it.
    EXPECT_LT(BoardGrid::CellPosition({0, 5}).y, BoardGrid::BrickTopEdgeY);
    // The margin is narrow: row 6 lies at 4.425 against an edge of 4.42.
    EXPECT_GT(BoardGrid::CellPosition({0, 6}).y, BoardGrid::BrickTopEdgeY);
}

TEST(BoardGridTest, PositionsBetweenCellsRoundHalvesToEven) {
    const float half = BoardGrid::CellWidth * 0.5f;
    // Half a cell either way is a tie that goes to 0; rounding away from zero would give columns 1
    // and -1.
    EXPECT_EQ(BoardGrid::CellAt({half, 0.135f}), (BoardCell{0, 0}));
    EXPECT_EQ(BoardGrid::CellAt({-half, 0.135f}), (BoardCell{0, 0}));
    // Just over 1.5 cells, so the result does not hang on an exact tie.
    EXPECT_EQ(BoardGrid::CellAt({half * 3.0f + 1e-4f, 0.135f}), (BoardCell{2, 0}));
    EXPECT_EQ(BoardGrid::CellAt({0.36f, 0.135f + 0.36f}), (BoardCell{1, 1}));
}

TEST(BoardGridTest, TwoByTwoBlocksCoverTheirCellsAndFitOnlyInsideTheGrid) {
    EXPECT_EQ(BoardGrid::CoveredCells({3, 0}, {1, 1}),
              (std::vector<BoardCell>{{3, 0}, {4, 0}, {3, 1}, {4, 1}}));
    EXPECT_EQ(BoardGrid::CoveredCells({-2, 7}, {0, 0}), (std::vector<BoardCell>{{-2, 7}}));
    // The far corner is (4, 16), the last column and row; the next two cases overstep one limit
    // each, at column 5 and row 17.
    EXPECT_TRUE(BoardGrid::Fits({3, 15}, {1, 1}));
    EXPECT_FALSE(BoardGrid::Fits({4, 0}, {1, 1}));
    EXPECT_FALSE(BoardGrid::Fits({0, 16}, {1, 1}));
    EXPECT_FALSE(BoardGrid::Fits({-5, 0}, {0, 0}));
    EXPECT_TRUE(BoardGrid::Fits({-4, -5}, {0, 0}));
}

}  // namespace
}  // namespace quendle
