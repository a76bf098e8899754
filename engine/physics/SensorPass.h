#pragma once

#include <box2d/b2_world.h>

#include <span>
#include <utility>
#include <vector>

#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

// Trigger overlaps found by our own pass after each step. Box2D pairs sensors only with dynamic
// bodies; areas must also see static and kinematic colliders moved by their transforms, so every
// enabled sensor is tested exactly against every enabled collider its bounds meet (its own body
// and pairs the collision matrix rules out excepted). Changes since the last pass become
// enter and exit events, in pair order.
class SensorPass final {
public:
    explicit SensorPass(const CollisionMatrix& matrix);

    // `sensors` must be in id order; it holds only fixtures of enabled sensors on enabled bodies.
    void Run(b2World& world, std::span<b2Fixture* const> sensors, std::vector<PhysicsEvent>& out);
    // Drops every pair of the collider without an exit: disabling and destroying are silent.
    void Forget(ColliderId collider);
    bool IsInside(ColliderId a, ColliderId b) const;

private:
    using Pair = std::pair<ColliderId, ColliderId>;

    const CollisionMatrix& _matrix;
    std::vector<Pair> _pairs;
    std::vector<Pair> _found;
};

}  // namespace engine
