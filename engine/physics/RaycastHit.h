/*
 * Plain record of one ray hit; its collider defaults to null.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Collider;

struct RaycastHit final {
    Collider* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
};

}  // namespace engine
