/*
 * Sizes a grid from its own width: square cells as wide as the column count allows, and a height
 * that holds the rows its children need. Both layout passes refit before handing over to the base
 * class, so the base works from the new constraint and cell size.
 */
#include "game/menu/VerticalGrowingGrid.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace quendle {

void VerticalGrowingGrid::CalculateLayoutInputHorizontal() {
    FitCellsAndHeight();
    engine::GridLayoutGroup::CalculateLayoutInputHorizontal();
}

void VerticalGrowingGrid::CalculateLayoutInputVertical() {
    FitCellsAndHeight();
    engine::GridLayoutGroup::CalculateLayoutInputVertical();
}

void VerticalGrowingGrid::FitCellsAndHeight() {
    engine::RectTransform* rect = GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const int columns = tabColumnCount < 1 ? 1 : tabColumnCount;
    const engine::RectOffset padding = Padding();
    const engine::Vector2 spacing = Spacing();
    // There is one gap fewer than columns: width 320, horizontal padding 10, spacing 5 and 3
    // columns give (320 - 10 - 10) / 3 = 100.
    const float side = (rect->Width() - padding.Horizontal() - spacing.x * static_cast<float>(columns - 1)) /
                       static_cast<float>(columns);
    SetConstraint(Constraint::FixedColumnCount);
    SetConstraintCount(columns);
    SetCellSize({side, side});
    const int children = GetTransform().ChildCount();
    // Rounds up so that a part-filled row counts: 7 children in 3 columns give (7 + 2) / 3 = 3
    // rows. No children give 0 rows, and the height is then the vertical padding alone.
    const int rows = (children + columns - 1) / columns;
    float height = padding.Vertical();
    if (rows > 0) {
        height += side * static_cast<float>(rows) + spacing.y * static_cast<float>(rows - 1);
    }
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

}  // namespace quendle
