#pragma once

#include <box2d/b2_math.h>

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class GameObject;

// One Box2D body and the object whose transform it follows, with the pose each side had when
// they last agreed. A transform that moved away from its pose was moved by something else (a
// tween, game code): the body is sent after it. A body that moved by itself takes its transform
// along, unless the transform sent it this step.
struct BodyLink final {
    BodyId body;
    GameObject* object = nullptr;
    Vector2 position;
    float angle = 0.0f;  // degrees, as the transform has it
    // The transform's pose stamp when `position` and `angle` were read from it: while it stays,
    // they are what the transform would say. 0 when they must be read again.
    std::uint64_t stamp = 0;
    float z = 0.0f;  // the transform's world depth, read with `position`
    b2Vec2 bodyPosition{0.0f, 0.0f};
    float bodyAngle = 0.0f;  // radians, as Box2D has it
    bool bringBack = false;
    // Until its first step after being made, enabled or put back in the simulation, a body jumps
    // to wherever its object is put.
    bool placed = false;
};

}  // namespace engine
