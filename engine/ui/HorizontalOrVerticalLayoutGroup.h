#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column with spacing; along and across the axis the group may set the
// children's sizes (from what they ask) and may let them share spare room.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    bool ChildControlWidth() const { return _control[0]; }
    void SetChildControlWidth(bool value) { _control[0] = value; }
    bool ChildControlHeight() const { return _control[1]; }
    void SetChildControlHeight(bool value) { _control[1] = value; }
    bool ChildForceExpandWidth() const { return _expand[0]; }
    void SetChildForceExpandWidth(bool value) { _expand[0] = value; }
    bool ChildForceExpandHeight() const { return _expand[1]; }
    void SetChildForceExpandHeight(bool value) { _expand[1] = value; }

    void CalculateLayoutInputHorizontal() override { CalculateInput(0); }
    void CalculateLayoutInputVertical() override { CalculateInput(1); }
    void SetLayoutHorizontal() override { Place(0); }
    void SetLayoutVertical() override { Place(1); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    StackSettings Settings(int axis, float available) const;
    LayoutSizes ChildSizes(const RectTransform& child, int axis) const;
    void CalculateInput(int axis);
    void Place(int axis);

    bool _vertical;
    float _spacing = 0.0f;
    bool _control[2] = {true, true};
    bool _expand[2] = {true, true};
};

}  // namespace engine
