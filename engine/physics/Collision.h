#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine {

class Collider;
class GameObject;

// A contact begin as one party sees it: `collider` is the other party, `ownCollider` this
// object's, `normal` points from this object towards the other.
struct Collision final {
    Collider* collider = nullptr;
    Collider* ownCollider = nullptr;
    GameObject* gameObject = nullptr;
    Vector2 point;
    Vector2 normal;

    const std::string& Tag() const;
};

}  // namespace engine
