#pragma once

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/LayerTable.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/SensorPass.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/physics/WorldQueries.h"

namespace engine {

// Our world over Box2D: bodies and colliders behind generation-checked ids, one step that
// buffers contact begins and trigger changes, a dispatch after the step (post-solve velocities,
// world unlocked, so handlers may disable, create and destroy), and exact queries.
//
// Colliders are switched on and off one by one (a disabled collider has no Box2D fixture, so it
// is never found nor touched). Disabling a collider or taking its body out of the simulation
// forgets its trigger overlaps silently; switching it back on inside an area enters again.
// Non-dynamic bodies given a target pose with MoveTo are driven there by velocity during the
// next step, so contacts see them move.
class PhysicsWorld final {
public:
    explicit PhysicsWorld(b2Vec2 gravity = {0.0f, -9.81f});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void SetGravity(b2Vec2 gravity) {
        if (ShapeGeometry::IsFinite(gravity)) {
            _world.SetGravity(gravity);
        }
    }
    b2Vec2 Gravity() const { return _world.GetGravity(); }
    LayerTable& Layers() { return _layers; }
    const LayerTable& Layers() const { return _layers; }
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool GetLayerCollision(int layerA, int layerB) const { return _matrix.Collides(layerA, layerB); }
    // Relative speed below which contacts do not bounce; applies to colliders made afterwards.
    void SetRestitutionThreshold(float speed) { _restitutionThreshold = speed; }
    void SetQueriesHitTriggers(bool hit) { _queries.SetHitTriggers(hit); }

    BodyId CreateBody(const BodyDef& def);
    // Destroys the body's colliders with it; pending events that name them are dropped.
    void DestroyBody(BodyId id);
    bool IsAlive(BodyId id) const { return Find(id) != nullptr; }
    BodyType GetType(BodyId id) const;
    void SetType(BodyId id, BodyType type);
    void SetSimulated(BodyId id, bool simulated);
    bool IsSimulated(BodyId id) const;
    b2Vec2 Position(BodyId id) const;
    float Angle(BodyId id) const;
    // Both with one lookup (the origin and 0 for a dead id).
    std::pair<b2Vec2, float> Pose(BodyId id) const {
        const BodySlot* slot = Find(id);
        return slot != nullptr ? std::pair(slot->body->GetPosition(), slot->body->GetAngle())
                               : std::pair(b2Vec2(0.0f, 0.0f), 0.0f);
    }
    // Teleports: contacts do not see the way there.
    void SetPose(BodyId id, b2Vec2 position, float angle);
    // Dynamic bodies teleport; others are driven to the pose during the next step (or jump
    // there when it is more than a unit or an eighth of a turn away: that is a placement).
    void MoveTo(BodyId id, b2Vec2 position, float angle);
    b2Vec2 LinearVelocity(BodyId id) const;
    void SetLinearVelocity(BodyId id, b2Vec2 velocity);
    float AngularVelocity(BodyId id) const;
    void SetAngularVelocity(BodyId id, float radiansPerSecond);
    void SetGravityScale(BodyId id, float scale);
    void SetFixedRotation(BodyId id, bool fixed);
    void* UserData(BodyId id) const;

    // A collider whose shape is invalid is kept (logged, without a fixture) so a later SetShape
    // can repair it; a dead body gives a null id.
    ColliderId CreateCollider(BodyId body, const ColliderDef& def);
    void DestroyCollider(ColliderId id);
    bool IsAlive(ColliderId id) const { return Find(id) != nullptr; }
    void SetColliderEnabled(ColliderId id, bool enabled);
    bool IsColliderEnabled(ColliderId id) const;
    void SetShape(ColliderId id, const ShapeDef& shape);
    void SetSensor(ColliderId id, bool sensor);
    bool IsSensor(ColliderId id) const;
    void SetLayer(ColliderId id, int layer);
    int Layer(ColliderId id) const;
    void SetFriction(ColliderId id, float friction);
    void SetRestitution(ColliderId id, float restitution);
    void SetDensity(ColliderId id, float density);
    BodyId BodyOf(ColliderId id) const;
    void* UserData(ColliderId id) const {
        const ColliderSlot* slot = Find(id);
        return slot != nullptr ? slot->def.userData : nullptr;
    }
    // Whether trigger `a` and collider `b` overlapped at the last step (order does not matter).
    bool IsInside(ColliderId a, ColliderId b) const { return _sensorPass.IsInside(a, b); }

    // One fixed step of `dt` seconds of game time. Events wait for DispatchEvents.
    void Step(float dt);
    // Delivers the buffered events: each step's contact begins in pair order (a, then b), then
    // its trigger exits and enters in pair order. Skips those whose colliders have died since
    // (also during this dispatch). Step cannot be called from a handler.
    void DispatchEvents(const std::function<void(const PhysicsEvent&)>& handler);
    std::size_t PendingEventCount() { return _recorder.Events().size(); }

    // Nearest hit within `maxDistance`; a collider containing the origin is hit first, at the
    // origin, with the normal against the ray.
    std::optional<RayHit> Raycast(b2Vec2 origin, b2Vec2 direction, float maxDistance,
                                  std::uint32_t layerMask) const {
        return _queries.Raycast(origin, direction, maxDistance, layerMask);
    }
    // Every collider the segment meets, nearest first; colliders containing `from` come first.
    std::vector<RayHit> LinecastAll(b2Vec2 from, b2Vec2 to, std::uint32_t layerMask) const {
        return _queries.LinecastAll(from, to, layerMask);
    }
    // Colliders whose outlines meet the shape (exactly, not by bounds), in id order.
    std::vector<ColliderId> OverlapBox(b2Vec2 center, b2Vec2 size, float angle,
                                       std::uint32_t layerMask) const {
        return _queries.OverlapBox(center, size, angle, layerMask);
    }
    std::vector<ColliderId> OverlapCircle(b2Vec2 center, float radius, std::uint32_t layerMask) const {
        return _queries.OverlapCircle(center, radius, layerMask);
    }
    std::vector<ColliderId> OverlapPoint(b2Vec2 point, std::uint32_t layerMask) const {
        return _queries.OverlapPoint(point, layerMask);
    }

private:
    struct BodySlot {
        b2Body* body = nullptr;
        std::uint32_t generation = 1;
        BodyType type = BodyType::Static;
        b2Vec2 velocity{0.0f, 0.0f};
        float angularVelocity = 0.0f;
        bool hasTarget = false;
        b2Vec2 targetPosition{0.0f, 0.0f};
        float targetAngle = 0.0f;
        std::vector<ColliderId> colliders;
        void* userData = nullptr;
    };

    struct ColliderSlot {
        b2Fixture* fixture = nullptr;
        std::uint32_t generation = 1;
        bool alive = false;
        BodyId body;
        ColliderDef def;
        ShapeGeometry::Built built;
        bool shapeValid = false;
    };

    // Every step looks bodies and colliders up many times over: the lookups are inline.
    BodySlot* Find(BodyId id) {
        BodySlot* slot = id.index < _bodies.size() ? &_bodies[id.index] : nullptr;
        return slot != nullptr && slot->body != nullptr && slot->generation == id.generation ? slot : nullptr;
    }
    const BodySlot* Find(BodyId id) const { return const_cast<PhysicsWorld*>(this)->Find(id); }
    ColliderSlot* Find(ColliderId id) {
        ColliderSlot* slot = id.index < _colliders.size() ? &_colliders[id.index] : nullptr;
        return slot != nullptr && slot->alive && slot->generation == id.generation ? slot : nullptr;
    }
    const ColliderSlot* Find(ColliderId id) const { return const_cast<PhysicsWorld*>(this)->Find(id); }
    void Rebuild(ColliderId id, ColliderSlot& slot);
    void CreateFixture(ColliderId id, ColliderSlot& slot);
    void DestroyFixture(ColliderId id, ColliderSlot& slot);
    void Promote(BodySlot& slot);
    void ApplyTargets(float dt);

    LayerTable _layers;
    CollisionMatrix _matrix;
    ContactRecorder _recorder;
    SensorPass _sensorPass;
    b2World _world;
    WorldQueries _queries{_world};
    std::vector<BodySlot> _bodies;
    std::vector<std::uint32_t> _freeBodies;
    std::vector<ColliderSlot> _colliders;
    std::vector<std::uint32_t> _freeColliders;
    std::vector<ColliderId> _sensors;
    std::vector<BodyId> _targets;
    std::vector<b2Fixture*> _sensorFixtures;
    float _restitutionThreshold = 0.001f;
    bool _stepping = false;
    bool _dispatching = false;
};

}  // namespace engine
