#pragma once

#include "engine/ui/LayoutMath.h"

namespace engine {

class RectTransform;

// What a widget asks of a layout along an axis (0 horizontal, 1 vertical): a LayoutElement's
// values first, then a layout group's totals, a text's or image's own measure, else nothing.
class LayoutUtility final {
public:
    static LayoutSizes Sizes(const RectTransform& rect, int axis);
    static float PreferredSize(const RectTransform& rect, int axis) { return Sizes(rect, axis).preferred; }
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine
