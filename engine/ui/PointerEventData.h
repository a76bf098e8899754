#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

// What a pointer handler is told: where the pointer is (screen pixels from the lower left), how
// far it moved since the last event, and where it went down.
struct PointerEventData {
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    GameObject* pointerPress = nullptr;  // the object that took the press, if any
    bool dragging = false;
    int clickCount = 0;
};

}  // namespace engine
