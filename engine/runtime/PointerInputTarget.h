#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/runtime/InputResult.h"

namespace engine {

// Implemented by the UI toolkit: takes pointer input from the window, the runner's script and
// tests. Screen points are in pixels, origin at the bottom left.
class PointerInputTarget {
public:
    virtual ~PointerInputTarget() = default;

    // A press and release at one screen point.
    virtual InputResult Tap(Vector2 screenPoint) = 0;
    // A click on the widget at a path of object names ("PopupCanvas/LifePopup/CloseButton").
    virtual InputResult Click(std::string_view widgetPath) = 0;
    // A readable dump of the widget tree, for the runner's --dump-ui.
    virtual std::string DescribeTree() const { return {}; }
};

}  // namespace engine
