#pragma once

#include <box2d/b2_distance.h>
#include <box2d/b2_world.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

// Ray, segment and overlap queries over a world's enabled colliders, filtered by a layer mask.
// Overlaps are exact (outlines, not bounds). A query starting inside a collider reports it
// first: Box2D's own ray cast skips shapes that contain the ray's origin.
class WorldQueries final {
public:
    explicit WorldQueries(const b2World& world) : _world(world) {}

    void SetHitTriggers(bool hit) { _hitTriggers = hit; }

    std::optional<RayHit> Raycast(b2Vec2 origin, b2Vec2 direction, float maxDistance,
                                  std::uint32_t layerMask) const;
    std::vector<RayHit> LinecastAll(b2Vec2 from, b2Vec2 to, std::uint32_t layerMask) const;
    std::vector<ColliderId> OverlapBox(b2Vec2 center, b2Vec2 size, float angle,
                                       std::uint32_t layerMask) const;
    std::vector<ColliderId> OverlapCircle(b2Vec2 center, float radius, std::uint32_t layerMask) const;
    std::vector<ColliderId> OverlapPoint(b2Vec2 point, std::uint32_t layerMask) const;

private:
    bool Accepts(b2Fixture& fixture, std::uint32_t layerMask) const;
    std::vector<ColliderId> Containing(b2Vec2 point, std::uint32_t layerMask) const;
    std::vector<ColliderId> Overlapping(const b2DistanceProxy& proxy, const b2Transform& transform,
                                        std::uint32_t layerMask) const;

    const b2World& _world;
    bool _hitTriggers = true;
};

}  // namespace engine
