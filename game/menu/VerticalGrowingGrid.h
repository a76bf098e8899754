#pragma once

#include "engine/ui/GridLayoutGroup.h"

namespace quendle {

// A grid of square cells, `tabColumnCount` to a row, that fills its width and grows its own
// height with its children.
class VerticalGrowingGrid final : public engine::GridLayoutGroup {
public:
    int tabColumnCount = 3;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;

private:
    void FitCellsAndHeight();
};

}  // namespace quendle
