/*
 * Computes sizes and offsets for stacks and grids from plain numbers, with no access to widgets. A
 * stack first totals its preferred length, then hands the leftover room to child sizes, to slots
 * or to the alignment. A grid settles its column count first, and both its total size and its cell
 * offsets follow from that count, so the three always agree.
 */
#include "engine/ui/LayoutMath.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The minimum counts only when the group controls sizes: min 20 with preferred 10 gives 20 if
// controlled, otherwise 10.
float ChildSize(const LayoutSizes& child, const StackSettings& settings) {
    return settings.controlSize ? std::max(child.min, child.preferred) : child.preferred;
}

// Force-expand gives each child a share of at least 1, so inflexible children grow too.
float Flexible(const LayoutSizes& child, const StackSettings& settings) {
    return settings.forceExpand ? std::max(child.flexible, 1.0f) : child.flexible;
}

}  // namespace

float LayoutMath::PreferredAlong(const std::vector<LayoutSizes>& children, const StackSettings& settings) {
    float total = settings.paddingLead + settings.paddingTrail;
    for (const LayoutSizes& child : children) {
        total += ChildSize(child, settings);
    }
    // For an empty list the unsigned size() - 1 would wrap round to a huge count.
    if (!children.empty()) {
        total += settings.spacing * static_cast<float>(children.size() - 1);
    }
    return total;
}

std::vector<AxisPlacement> LayoutMath::AlongAxis(const std::vector<LayoutSizes>& children,
                                                 const StackSettings& settings) {
    std::vector<AxisPlacement> placements;
    placements.reserve(children.size());
    const float preferred = PreferredAlong(children, settings);
    // Negative when the run is too long. Growth, slot widening and the alignment shift are then
    // all off, so the run starts at the leading padding and overflows at the trailing end.
    float spare = settings.available - preferred;
    float totalFlexible = 0.0f;
    for (const LayoutSizes& child : children) {
        totalFlexible += Flexible(child, settings);
    }
    // Controlled children grow into spare room by their flexible shares. Uncontrolled children
    // keep their size; with force-expand their slots share the room and each sits in its slot by
    // the alignment; otherwise the whole run is placed by the alignment.
    const bool grow = settings.controlSize && totalFlexible > 0.0f && spare > 0.0f;
    const bool widenSlots =
        !settings.controlSize && settings.forceExpand && spare > 0.0f && !children.empty();
    const float slotExtra = widenSlots ? spare / static_cast<float>(children.size()) : 0.0f;
    float position = settings.paddingLead;
    if (!grow && !widenSlots && spare > 0.0f) {
        position += spare * settings.alignment;
    }
    for (const LayoutSizes& child : children) {
        float size = ChildSize(child, settings);
        if (grow) {
            // Shares are proportional: 80 spare between flexible 1 and 3 adds 20 and 60.
            size += spare * Flexible(child, settings) / totalFlexible;
        }
        placements.push_back({position + slotExtra * settings.alignment, size});
        position += size + slotExtra + settings.spacing;
    }
    return placements;
}

AxisPlacement LayoutMath::AcrossAxis(const LayoutSizes& child, const StackSettings& settings) {
    const float inner = settings.available - settings.paddingLead - settings.paddingTrail;
    float size = ChildSize(child, settings);
    // Filling only ever enlarges: a child bigger than the inner space keeps its size.
    if (settings.controlSize && (settings.forceExpand || child.flexible > 0.0f)) {
        size = std::max(size, inner);
    }
    // An oversized child gives a negative remainder, so the alignment splits the overflow: inner
    // 100, size 140, alignment 0.5 and no padding start it at -20.
    return {settings.paddingLead + (inner - size) * settings.alignment, size};
}

int LayoutMath::GridColumns(int count, const GridSettings& settings) {
    if (count <= 0) {
        return 0;
    }
    // A fixed count is used as it is, even above the number of cells, so the preferred width then
    // includes the empty columns.
    if (settings.columns > 0) {
        return settings.columns;
    }
    // n columns need only n - 1 spacings, so one spacing is added before dividing by the step: 220
    // wide with cells of 100 and spacing 10 gives 230 / 110, so 2 columns.
    const float inner = settings.available.x - settings.padding.Horizontal() + settings.spacing.x;
    const float step = settings.cellSize.x + settings.spacing.x;
    // The small addend keeps an exact fit from losing a column to float rounding.
    const int fit = step > 0.0f ? static_cast<int>(std::floor(inner / step + 1e-4f)) : count;
    // At least one column, even if a cell is wider than the group, so the divisions by the column
    // count never meet zero.
    return std::clamp(fit, 1, count);
}

Vector2 LayoutMath::GridPreferredSize(int count, const GridSettings& settings) {
    const int columns = GridColumns(count, settings);
    // Rounds up, so a partly filled last row counts: 7 cells in 3 columns take 3 rows.
    const int rows = columns > 0 ? (count + columns - 1) / columns : 0;
    const auto span = [](int cells, float cell, float spacing) {
        return cells > 0 ? static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * spacing : 0.0f;
    };
    return {settings.padding.Horizontal() + span(columns, settings.cellSize.x, settings.spacing.x),
            settings.padding.Vertical() + span(rows, settings.cellSize.y, settings.spacing.y)};
}

std::vector<Vector2> LayoutMath::GridCells(int count, const GridSettings& settings) {
    std::vector<Vector2> cells;
    if (count <= 0) {
        return cells;
    }
    const int columns = GridColumns(count, settings);
    const Vector2 used = GridPreferredSize(count, settings);
    const float spareX = settings.available.x - used.x;
    const float spareY = settings.available.y - used.y;
    // The alignment moves the grid as a block, and a short last row still begins at its left. With
    // no spare room the block stays at the padding.
    const float startX =
        settings.padding.left + std::max(spareX, 0.0f) * HorizontalFraction(settings.alignment);
    const float startY = settings.padding.top + std::max(spareY, 0.0f) * VerticalFraction(settings.alignment);
    cells.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        cells.push_back({startX + static_cast<float>(column) * (settings.cellSize.x + settings.spacing.x),
                         startY + static_cast<float>(row) * (settings.cellSize.y + settings.spacing.y)});
    }
    return cells;
}

}  // namespace engine
