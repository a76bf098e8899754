#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

// What a child asks of a layout along one axis.
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

// Where a layout puts a child: distance of its leading edge (left, or top going down) from the
// group's leading edge, and its size, along one axis.
struct AxisPlacement {
    float position = 0.0f;
    float size = 0.0f;
};

struct StackSettings {
    float available = 0.0f;  // the group's size along the axis
    float paddingLead = 0.0f;
    float paddingTrail = 0.0f;
    float spacing = 0.0f;
    float alignment = 0.0f;  // 0 lead, 0.5 centre, 1 trail: where a short run sits
    bool controlSize = false;
    bool forceExpand = false;
};

// The pure arithmetic of the layout groups, kept apart from the widget tree so it can be checked
// on its own. Along the stacking axis children follow each other; across it each child is placed
// alone in the space between the paddings.
class LayoutMath final {
public:
    static std::vector<AxisPlacement> AlongAxis(const std::vector<LayoutSizes>& children,
                                                const StackSettings& settings);
    static AxisPlacement AcrossAxis(const LayoutSizes& child, const StackSettings& settings);
    // Total preferred length of a run: paddings, children and the spaces between them.
    static float PreferredAlong(const std::vector<LayoutSizes>& children, const StackSettings& settings);

    struct GridSettings {
        Vector2 available;
        RectOffset padding;
        Vector2 cellSize{100.0f, 100.0f};
        Vector2 spacing;
        int columns = 0;  // 0: as many as fit the width
        TextAnchor alignment = TextAnchor::UpperLeft;
    };
    // Top-left corner offsets (x right, y down from the group's top-left) of each cell, filled
    // row by row from the upper left.
    static std::vector<Vector2> GridCells(int count, const GridSettings& settings);
    static int GridColumns(int count, const GridSettings& settings);
    static Vector2 GridPreferredSize(int count, const GridSettings& settings);
};

}  // namespace engine
