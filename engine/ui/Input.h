#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/KeyCode.h"

namespace engine {

enum class PointerAction { Down, Move, Up };
enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// The primary pointer (mouse button 0 or the first finger: the game treats them alike) and the
// keyboard, as seen by one frame. Sources (the window, the runner's script, tests) queue events;
// BeginFrame applies them. At most one press or release per pointer or key lands in one frame,
// so a tap queued in one go is still seen as a press in one frame and a release in the next.
// Screen positions are in pixels from the bottom-left corner.
class Input final {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 MousePosition();
    static Vector2 MouseDelta();
    static int TouchCount();
    static Touch GetTouch(int index);

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Text typed this frame (UTF-8); '\b' for each backspace.
    static const std::string& InputString();

    static void QueuePointer(PointerAction action, Vector2 position);
    static void QueueKey(KeyCode key, bool down);
    static void QueueText(const std::string& text);
    static bool HasQueuedEvents();

    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
