/*
 * Forwards taps, clicks and tree dumps to one borrowed target and passes its answer back
 * unchanged; with no target it answers by itself. The router does not own the target, so whoever
 * registered it has to clear it before destroying it.
 */
#include "engine/runtime/InputRouter.h"

#include <string>

#include "engine/log/Log.h"

namespace engine {

std::string_view ToString(InputResult result) {
    switch (result) {
        case InputResult::Handled:
            return "handled";
        case InputResult::NothingThere:
            return "nothing there";
        case InputResult::NotInteractable:
            return "not interactable";
        case InputResult::NoUi:
            return "no UI";
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    return "unknown";
}

void InputRouter::ClearTarget(const PointerInputTarget* target) {
    // A UI that goes away late leaves its successor in place: with B registered, ClearTarget(A)
    // changes nothing.
    if (_target == target) {
        _target = nullptr;
    }
}

InputResult InputRouter::Tap(Vector2 screenPoint) {
    if (_target == nullptr) {
        Log::Error("No UI to tap at (" + std::to_string(screenPoint.x) + ", " +
                   std::to_string(screenPoint.y) + "): no pointer input target is registered");
        return InputResult::NoUi;
    }
    return _target->Tap(screenPoint);
}

InputResult InputRouter::Click(std::string_view widgetPath) {
    if (_target == nullptr) {
        Log::Error("No UI to click '" + std::string(widgetPath) + "': no pointer input target is registered");
        return InputResult::NoUi;
    }
    return _target->Click(widgetPath);
}

std::string InputRouter::DescribeTree() const {
    return _target != nullptr ? _target->DescribeTree() : std::string{};
}

}  // namespace engine
