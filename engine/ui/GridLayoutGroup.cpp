/*
 * Reports the size a grid wants and then puts its children into cells, one axis at a time. Both
 * steps build their input through Settings, so measuring and placing agree on padding, spacing and
 * column count.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine {

// A flexible grid leaves columns at its default, which the horizontal pass tests as 0 for "not
// fixed".
LayoutMath::GridSettings GridLayoutGroup::Settings(int childCount) const {
    LayoutMath::GridSettings settings;
    const Rect rect = OwnRect().GetRect();
    settings.available = rect.Size();
    settings.padding = Padding();
    settings.cellSize = _cellSize;
    settings.spacing = _spacing;
    settings.alignment = ChildAlignment();
    if (_constraint == Constraint::FixedColumnCount) {
        settings.columns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        // Rounds up so that no child is left over: 7 children in 3 rows give (7 + 3 - 1) / 3 = 3
        // columns. The setter keeps the count at 1 or more, so the division is defined.
        settings.columns = (childCount + _constraintCount - 1) / _constraintCount;
    }
    return settings;
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    const int count = static_cast<int>(RectChildren().size());
    LayoutMath::GridSettings settings = Settings(count);
    if (settings.columns == 0) {
        // A flexible grid asks for one column at least and prefers a square arrangement.
        int columns = 1;
        // Stops at the smallest square that holds all children: 7 children give 3 columns.
        while (columns * columns < count) {
            ++columns;
        }
        settings.columns = columns;
    }
    const Vector2 preferred = LayoutMath::GridPreferredSize(count, settings);
    // The minimum width is that of a single column, even under a fixed constraint. This overwrites
    // settings.columns, so the preferred size has to be computed first.
    settings.columns = count > 0 ? 1 : 0;
    const Vector2 minimum = LayoutMath::GridPreferredSize(count, settings);
    SetTotals(0, {minimum.x, preferred.x, 0.0f});
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    const Vector2 preferred = LayoutMath::GridPreferredSize(count, Settings(count));
    SetTotals(1, {preferred.y, preferred.y, 0.0f});
}

void GridLayoutGroup::Place(int axis) {
    const std::vector<RectTransform*> children = RectChildren();
    // Both passes compute complete cell positions, but each applies just its own coordinate.
    const std::vector<Vector2> cells =
        LayoutMath::GridCells(static_cast<int>(children.size()), Settings(static_cast<int>(children.size())));
    for (size_t i = 0; i < children.size(); ++i) {
        SetChildAlongAxis(*children[i], axis, axis == 0 ? cells[i].x : cells[i].y,
                          axis == 0 ? _cellSize.x : _cellSize.y);
    }
}

}  // namespace engine
