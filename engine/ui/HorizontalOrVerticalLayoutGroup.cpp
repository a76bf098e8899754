/*
 * Measures and places children in a line, with one implementation for rows and columns.
 * CalculateInput sums or maximises what the children ask for and stores the totals; Place later
 * divides the group's actual rectangle among them. Both work on one axis per call (0 horizontal, 1
 * vertical) and get child sizes from ChildSizes, so an uncontrolled child counts the same in
 * measuring and placing.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

StackSettings HorizontalOrVerticalLayoutGroup::Settings(int axis, float available) const {
    const RectOffset padding = Padding();
    StackSettings settings;
    settings.available = available;
    settings.paddingLead = axis == 0 ? padding.left : padding.top;
    settings.paddingTrail = axis == 0 ? padding.right : padding.bottom;
    settings.spacing = _spacing;
    settings.alignment =
        axis == 0 ? HorizontalFraction(ChildAlignment()) : VerticalFraction(ChildAlignment());
    settings.controlSize = _control[axis];
    settings.forceExpand = _expand[axis];
    return settings;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    if (_control[axis]) {
        return LayoutUtility::Sizes(child, axis);
    }
    // An uncontrolled child keeps its size: that is what it takes up.
    const Rect rect = child.GetRect();
    const float size = axis == 0 ? rect.width : rect.height;
    // Minimum and preferred are equal and flexible is 0, so the child neither shrinks nor grows in
    // the calculation.
    return {size, size, 0.0f};
}

void HorizontalOrVerticalLayoutGroup::CalculateInput(int axis) {
    // True when the axis is the stacking direction: axis 1 for a column, axis 0 for a row.
    const bool along = (axis == 1) == _vertical;
    // The totals describe what the content asks for, so no available room is passed in.
    const StackSettings settings = Settings(axis, 0.0f);
    std::vector<LayoutSizes> children;
    for (const RectTransform* child : RectChildren()) {
        children.push_back(ChildSizes(*child, axis));
    }
    LayoutSizes total;
    if (along) {
        total.preferred = LayoutMath::PreferredAlong(children, settings);
        // Reuses the preferred sum to get the minimum by putting each child's minimum in its
        // place. This destroys the preferred values, so total.preferred must be taken before the
        // loop.
        for (LayoutSizes& child : children) {
            child.preferred = child.min;
        }
        total.min = LayoutMath::PreferredAlong(children, settings);
    } else {
        // Across the axis children do not add up; the largest decides. Widths 80 and 120 with
        // padding 10 on both sides give 140. Without children, just the padding remains.
        float widest = 0.0f;
        float widestMin = 0.0f;
        for (const LayoutSizes& child : children) {
            widest = std::max(widest, child.preferred);
            widestMin = std::max(widestMin, child.min);
        }
        total.preferred = widest + settings.paddingLead + settings.paddingTrail;
        total.min = widestMin + settings.paddingLead + settings.paddingTrail;
    }
    SetTotals(axis, total);
}

void HorizontalOrVerticalLayoutGroup::Place(int axis) {
    const bool along = (axis == 1) == _vertical;
    const Rect rect = OwnRect().GetRect();
    // Reads the group's current size on this axis, so that size must be settled before the
    // children are placed.
    const StackSettings settings = Settings(axis, axis == 0 ? rect.width : rect.height);
    const std::vector<RectTransform*> children = RectChildren();
    std::vector<LayoutSizes> sizes;
    sizes.reserve(children.size());
    for (const RectTransform* child : children) {
        sizes.push_back(ChildSizes(*child, axis));
    }
    if (along) {
        // Along the axis the children are worked out together, because each position depends on
        // the sizes before it; across it, each child is placed on its own.
        const std::vector<AxisPlacement> placements = LayoutMath::AlongAxis(sizes, settings);
        for (size_t i = 0; i < children.size(); ++i) {
            // A size of -1 stands for "keep the child's own size" on an axis the group does not
            // control.
            SetChildAlongAxis(*children[i], axis, placements[i].position,
                              _control[axis] ? placements[i].size : -1.0f);
        }
        return;
    }
    for (size_t i = 0; i < children.size(); ++i) {
        const AxisPlacement placement = LayoutMath::AcrossAxis(sizes[i], settings);
        SetChildAlongAxis(*children[i], axis, placement.position, _control[axis] ? placement.size : -1.0f);
    }
}

}  // namespace engine
