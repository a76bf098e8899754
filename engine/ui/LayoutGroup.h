#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutMath.h"
#include "engine/ui/MadeList.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

// Places the active children of its widget. A rebuild runs in four passes over a tree
// (LayoutRebuilder): widths wanted (children first), widths and x set (parents first), heights
// wanted, heights and y set; a subclass can hook any pass. Children end up anchored at the
// group's upper left.
class LayoutGroup : public Component, public MadeList<LayoutGroup> {
public:
    RectOffset Padding() const { return _padding; }
    void SetPadding(RectOffset padding) { _padding = padding; }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }

    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

    // What the group asks of its own parent along the axis, from the last input pass.
    LayoutSizes TotalSizes(int axis) const { return _totals[axis]; }

protected:
    LayoutGroup() = default;
    // The active children that take part (LayoutElement.ignoreLayout leaves a child out).
    std::vector<RectTransform*> RectChildren() const;
    RectTransform& OwnRect() const;
    void SetTotals(int axis, LayoutSizes sizes) { _totals[axis] = sizes; }
    // `position` from the group's leading edge (left, or top going down); a negative size keeps
    // the child's size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    LayoutSizes _totals[2];
};

}  // namespace engine
