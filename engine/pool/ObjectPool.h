#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class GameObject;
class Transform;
class World;

// Instances of one template, reused. Spawn takes an idle instance (or builds a new one), places
// it, activates it and calls its Poolable hooks; Despawn calls the hooks, stops everything the
// instance was doing (its tweens and those of its children, a pending delayed despawn; its
// routines, animations and particles stop with the deactivation) and keeps it inactive under the
// pool's storage object. Instances destroyed elsewhere (a scene unload) are forgotten; one
// returned from under a parent that is being destroyed is kept for reuse.
class ObjectPool final {
public:
    using Listener = std::function<void(GameObject&)>;

    ObjectPool(World& world, std::string templateName);
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    const std::string& TemplateName() const { return _templateName; }

    // At a world position and angle, under `parent` (a root of the active scene without one).
    // Null when the template cannot be built.
    GameObject* Spawn(Vector3 position, float angle = 0.0f, Transform* parent = nullptr);
    // At a local position under `parent`, unrotated.
    GameObject* SpawnLocal(Transform* parent, Vector3 localPosition = Vector3::Zero());
    // With a delay (game time) the instance stays out until then; a later Despawn of it replaces
    // the pending one. False (and a warning) for an object this pool has not spawned.
    bool Despawn(GameObject& instance, float delay = 0.0f);
    // Builds idle instances until `count` are ready; they wake when first spawned.
    void WarmUp(int count);

    bool IsSpawned(const GameObject& instance) const;
    int SpawnedCount() const;
    int IdleCount() const;

    void SetSpawnListener(Listener listener) { _onSpawned = std::move(listener); }
    void SetDespawnListener(Listener listener) { _onDespawned = std::move(listener); }

private:
    Transform& Storage();
    GameObject* TakeIdle();
    GameObject* Build(Transform& parent);
    GameObject* Activate(GameObject& instance);
    void DespawnNow(GameObject& instance);
    void CancelTimer(std::uint64_t instanceId);

    World& _world;
    std::string _templateName;
    ObjectRef<GameObject> _storage;
    std::vector<ObjectRef<GameObject>> _idle;
    std::map<std::uint64_t, ObjectRef<GameObject>> _spawned;
    std::map<std::uint64_t, TweenHandle> _timers;
    Listener _onSpawned;
    Listener _onDespawned;
};

}  // namespace engine
