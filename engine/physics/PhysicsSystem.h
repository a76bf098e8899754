#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/BodyLink.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/runtime/Engine.h"

namespace engine {

class Collider;
class RigidBody;

// The physics of a run: the world of the RigidBody and Collider components, stepped after every
// FixedUpdate with the fixed step (0.02 s of game time), and the queries game code asks.
//
// A step: colliders whose objects are being destroyed leave the world; colliders follow their
// objects' scale, layer and placement; bodies are sent after transforms that moved (dynamic ones
// jump, the others are driven by velocity so contacts see them move); Box2D steps; bodies that
// moved by themselves bring their transforms along; then the contact begins and trigger
// enters and exits of the step are delivered to the PhysicsListener components of both objects.
//
// Queries see the colliders where the last step left them; disabled colliders and those of
// objects being destroyed are never found. Layer masks are bit masks of layer numbers.
class PhysicsSystem final {
public:
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;

    // Steps after every FixedUpdate of `engine`. Create it after the engine, destroy it before.
    explicit PhysicsSystem(Engine& engine);
    // Not tied to a frame loop: the owner calls Step.
    PhysicsSystem();
    ~PhysicsSystem();
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // The physics of the run, or nullptr; components join it when they wake.
    static PhysicsSystem* Current();

    PhysicsWorld& Simulation() { return _world; }
    LayerTable& Layers() { return _world.Layers(); }
    void SetGravity(Vector2 gravity);
    Vector2 Gravity() const;
    void SetLayerCollision(int layerA, int layerB, bool collide) {
        _world.SetLayerCollision(layerA, layerB, collide);
    }
    bool GetLayerCollision(int layerA, int layerB) const { return _world.GetLayerCollision(layerA, layerB); }
    void SetQueriesHitTriggers(bool hit) { _world.SetQueriesHitTriggers(hit); }

    void Step(float dt);

    std::optional<RaycastHit> Raycast(Vector2 origin, Vector2 direction, float maxDistance,
                                      std::uint32_t layerMask = AllLayers);
    std::vector<RaycastHit> LinecastAll(Vector2 from, Vector2 to, std::uint32_t layerMask = AllLayers);
    std::vector<Collider*> OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                         std::uint32_t layerMask = AllLayers);
    std::vector<Collider*> OverlapCircleAll(Vector2 center, float radius,
                                            std::uint32_t layerMask = AllLayers);
    Collider* OverlapPoint(Vector2 point, std::uint32_t layerMask = AllLayers);

private:
    friend class Collider;
    friend class RigidBody;

    void Add(RigidBody& body) { _bodies.push_back(&body); }
    void Remove(RigidBody& body);
    void Add(Collider& collider) { _colliders.push_back(&collider); }
    void Remove(Collider& collider);
    void LeaveDestroyed();
    void Send(BodyLink& link, BodyType type, const std::optional<Vector2>& position,
              const std::optional<float>& angle);
    void BringBack(BodyLink& link);
    void Dispatch();
    std::vector<Collider*> ToColliders(const std::vector<ColliderId>& ids) const;
    RaycastHit ToHit(const RayHit& hit) const;

    PhysicsWorld _world;
    std::vector<RigidBody*> _bodies;
    std::vector<Collider*> _colliders;
    Engine* _engine = nullptr;
    Engine::HookId _hook = 0;
    PhysicsSystem* _previous = nullptr;
};

}  // namespace engine
