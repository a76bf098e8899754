#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/runtime/InputResult.h"
#include "engine/runtime/PointerInputTarget.h"

namespace engine {

// Routes pointer input to the registered UI. Without one, taps and clicks log an error and
// answer NoUi: a scripted click never passes for done when nothing could take it.
class InputRouter final {
public:
    void SetTarget(PointerInputTarget* target) { _target = target; }
    // Clears the target only when it is still `target`.
    void ClearTarget(const PointerInputTarget* target);
    PointerInputTarget* Target() const { return _target; }

    InputResult Tap(Vector2 screenPoint);
    InputResult Click(std::string_view widgetPath);
    std::string DescribeTree() const;

private:
    PointerInputTarget* _target = nullptr;
};

}  // namespace engine
