/*
 * Checks the layout arithmetic on literal numbers, with no widgets involved. Stacks are tested
 * along their axis through a table of settings and across it through single placements. Grids are
 * tested for column count, cell offsets and total size, including the empty grid.
 */
#include "engine/ui/LayoutMath.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::vector<float> Positions(const std::vector<AxisPlacement>& placements) {
    std::vector<float> out;
    for (const AxisPlacement& p : placements) {
        out.push_back(p.position);
    }
    return out;
}

std::vector<float> Sizes(const std::vector<AxisPlacement>& placements) {
    std::vector<float> out;
    for (const AxisPlacement& p : placements) {
        out.push_back(p.size);
    }
    return out;
}

TEST(LayoutMathTest, StacksChildrenWithPaddingSpacingAndAlignment) {
    // Each child is min, preferred, flexible. Only the last has a minimum above its preference and
    // a flexible share, which is what sets the controlled case apart.
    const std::vector<LayoutSizes> children = {{0, 100, 0}, {0, 50, 0}, {20, 10, 1}};
    struct Case {
        const char* name;
        StackSettings settings;
        std::vector<float> positions;
        std::vector<float> sizes;
    };
    // Settings follow the struct's field order: available, lead, trail, spacing, alignment,
    // controlSize, forceExpand. Uncontrolled, the run needs 16 + 4 + 160 + 20 = 200 of 400, so
    // centring shifts it by 100 and three slots gain 66.67 each. Controlled, the last child counts
    // as 20, so 190 is spare.
    const Case cases[] = {
        {"lead", {400, 16, 4, 10, 0.0f, false, false}, {16, 126, 186}, {100, 50, 10}},
        {"centre", {400, 16, 4, 10, 0.5f, false, false}, {16 + 100, 126 + 100, 186 + 100}, {100, 50, 10}},
        // The group controls sizes: the minimum wins over a smaller preference and the only
        // flexible child takes all the spare room.
        {"control", {400, 16, 4, 10, 0.0f, true, false}, {16, 126, 186}, {100, 50, 20 + 190}},
        // Force-expand without size control widens the slots, not the children.
        {"slots",
         {400, 16, 4, 10, 0.0f, false, true},
         {16, 126 + 66.66667f, 186 + 133.33333f},
         {100, 50, 10}},
        // Too little room: nothing shrinks below its preference, the run overflows from the lead.
        {"overflow", {100, 0, 0, 0, 0.5f, false, false}, {0, 100, 150}, {100, 50, 10}},
    };
    for (const Case& c : cases) {
        const auto placements = LayoutMath::AlongAxis(children, c.settings);
        const auto positions = Positions(placements);
        const auto sizes = Sizes(placements);
        for (size_t i = 0; i < children.size(); ++i) {
            // A tolerance is needed because a third of the spare room has no exact float value.
            EXPECT_NEAR(positions[i], c.positions[i], 1e-3f) << c.name << " " << i;
            EXPECT_NEAR(sizes[i], c.sizes[i], 1e-3f) << c.name << " " << i;
        }
    }
    // The available length is 0 here because the preferred length doesn't depend on it.
    EXPECT_FLOAT_EQ(LayoutMath::PreferredAlong(children, {0, 16, 4, 10, 0, false, false}), 16 + 4 + 160 + 20);
    EXPECT_FLOAT_EQ(LayoutMath::PreferredAlong({}, {0, 16, 4, 10, 0, false, false}), 20);
}

TEST(LayoutMathTest, PlacesAcrossTheAxisInsideThePaddings) {
    const StackSettings centred{200, 10, 30, 0, 0.5f, false, false};
    // The paddings leave 200 - 10 - 30 = 160, and half of the remaining 100 goes before the child.
    const AxisPlacement placed = LayoutMath::AcrossAxis({0, 60, 0}, centred);
    EXPECT_FLOAT_EQ(placed.position, 10 + 50);
    EXPECT_FLOAT_EQ(placed.size, 60);
    const AxisPlacement stretched = LayoutMath::AcrossAxis({0, 60, 0}, {200, 10, 30, 0, 0.5f, true, true});
    // The child fills the inner space, so the alignment has nothing left to shift.
    EXPECT_FLOAT_EQ(stretched.position, 10);
    EXPECT_FLOAT_EQ(stretched.size, 160);
}

TEST(LayoutMathTest, GridFillsRowsFromTheUpperLeft) {
    LayoutMath::GridSettings grid;
    grid.available = {330, 1000};
    grid.padding = {5, 5, 16, 0};
    grid.cellSize = {100, 50};
    grid.spacing = {10, 20};
    // (330 - 10 + 10) / 110 = 3 columns fit.
    EXPECT_EQ(LayoutMath::GridColumns(7, grid), 3);
    const auto cells = LayoutMath::GridCells(7, grid);
    ASSERT_EQ(cells.size(), 7u);
    EXPECT_EQ(cells[0], (Vector2{5, 16}));
    EXPECT_EQ(cells[2], (Vector2{225, 16}));
    // The fourth cell wraps to the second row: 16 + 50 + 20 = 86.
    EXPECT_EQ(cells[3], (Vector2{5, 86}));
    EXPECT_EQ(cells[6], (Vector2{5, 156}));
    // Three columns span 3 * 100 + 2 * 10 = 320, and three rows span 3 * 50 + 2 * 20 = 190.
    EXPECT_EQ(LayoutMath::GridPreferredSize(7, grid), (Vector2{10 + 320, 16 + 190}));

    grid.columns = 2;
    grid.alignment = TextAnchor::UpperCenter;
    const auto fixed = LayoutMath::GridCells(3, grid);
    EXPECT_EQ(LayoutMath::GridColumns(3, grid), 2);
    // Two columns need 10 + 210 = 220, so centring adds half of the other 110.
    EXPECT_FLOAT_EQ(fixed[0].x, 5 + (330 - 220) * 0.5f);
    EXPECT_FLOAT_EQ(fixed[2].y, 16 + 70);
    EXPECT_TRUE(LayoutMath::GridCells(0, grid).empty());
    // With no cells only the paddings remain.
    EXPECT_EQ(LayoutMath::GridPreferredSize(0, grid), (Vector2{10, 16}));
}

}  // namespace
}  // namespace engine
