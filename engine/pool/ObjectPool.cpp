/*
 * Moves instances of one template between _spawned, a record by instance id, and _idle, a stack of
 * those ready for reuse. Spawning pops the stack or builds anew, places the instance while it is
 * inactive and then activates it; despawning strikes it off the record, runs the hooks and shelves
 * it under the storage object. A pending delayed despawn has its tween handle in _timers under the
 * same id. References are tested before reuse, because instances can be destroyed from outside or
 * by a hook.
 */
#include "engine/pool/ObjectPool.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/pool/Poolable.h"
#include "engine/tween/Tweens.h"

namespace engine {

ObjectPool::ObjectPool(World& world, std::string templateName)
    : _world(world), _templateName(std::move(templateName)) {}

ObjectPool::~ObjectPool() {
    // The delayed calls capture this pool, so they must not outlive it.
    for (auto& [id, timer] : _timers) {
        timer.Kill();
    }
}

// Creates the storage object on first need and again once the old one is gone or about to go,
// since it would take its children with it. It is inactive, so what is built under it does not
// wake.
Transform& ObjectPool::Storage() {
    if (!_storage || _storage->IsDestroyRequested()) {
        GameObject& storage = _world.CreateObject("Pool " + _templateName);
        storage.SetActive(false);
        _storage = &storage;
    }
    return _storage->GetTransform();
}

GameObject* ObjectPool::Build(Transform& parent) {
    GameObject* instance = _world.Instantiate(_templateName, &parent);
    if (instance == nullptr) {
        Log::Error("Pool: template \"" + _templateName + "\" cannot be built");
    }
    return instance;
}

// Takes the most recently returned instance first. Entries that are destroyed or awaiting
// destruction are popped and dropped on the way; null means that a new one has to be built.
GameObject* ObjectPool::TakeIdle() {
    while (!_idle.empty()) {
        ObjectRef<GameObject> instance = _idle.back();
        _idle.pop_back();
        if (instance && !instance->IsDestroyRequested()) {
            return instance.Get();
        }
    }
    return nullptr;
}

GameObject* ObjectPool::Spawn(Vector3 position, float angle, Transform* parent) {
    GameObject* instance = TakeIdle();
    if (instance == nullptr) {
        instance = Build(Storage());
        if (instance == nullptr) {
            return nullptr;
        }
        // The instance's own flag goes off as well; otherwise it would wake on leaving the
        // inactive storage, before it is placed.
        instance->SetActive(false);
    }
    instance->GetTransform().SetParent(parent, false);
    // Set after the parent, because the same world position means a different local one under
    // another parent.
    instance->GetTransform().SetPosition(position);
    instance->GetTransform().SetAngle(angle);
    return Activate(*instance);
}

GameObject* ObjectPool::SpawnLocal(Transform* parent, Vector3 localPosition) {
    GameObject* instance = TakeIdle();
    if (instance == nullptr) {
        instance = Build(Storage());
        if (instance == nullptr) {
            return nullptr;
        }
        instance->SetActive(false);
    }
    instance->GetTransform().SetParent(parent, false);
    instance->GetTransform().SetLocalPosition(localPosition);
    instance->GetTransform().SetLocalAngle(0.0f);
    return Activate(*instance);
}

GameObject* ObjectPool::Activate(GameObject& instance) {
    ObjectRef<GameObject> ref(instance);
    // Recorded before activation and hooks, so that a hook can already call Despawn on its own
    // object and be accepted.
    _spawned[instance.InstanceId()] = ref;
    instance.SetActive(true);
    for (Poolable* hook : instance.GetComponentsInChildren<Poolable>()) {
        hook->OnSpawned();
    }
    if (_onSpawned && ref) {
        _onSpawned(*ref);
    }
    // Null if a hook or the listener destroyed the instance.
    return ref.Get();
}

bool ObjectPool::IsSpawned(const GameObject& instance) const {
    auto it = _spawned.find(instance.InstanceId());
    // The entry of an instance destroyed elsewhere stays in the map, so a key alone proves
    // nothing; the reference must be alive too.
    return it != _spawned.end() && it->second;
}

int ObjectPool::SpawnedCount() const {
    int count = 0;
    for (const auto& [id, instance] : _spawned) {
        count += instance ? 1 : 0;
    }
    return count;
}

int ObjectPool::IdleCount() const {
    int count = 0;
    for (const auto& instance : _idle) {
        count += instance ? 1 : 0;
    }
    return count;
}

void ObjectPool::CancelTimer(std::uint64_t instanceId) {
    auto it = _timers.find(instanceId);
    if (it != _timers.end()) {
        it->second.Kill();
        _timers.erase(it);
    }
}

bool ObjectPool::Despawn(GameObject& instance, float delay) {
    if (!IsSpawned(instance)) {
        Log::Warning("Pool: \"" + instance.Name() + "\" is not out of the pool of \"" + _templateName +
                     "\"; left as it is");
        return false;
    }
    std::uint64_t id = instance.InstanceId();
    // The latest call decides: a return after 0.6 s followed by an immediate one leaves no timer
    // to catch the instance in its next use.
    CancelTimer(id);
    if (delay <= 0.0f) {
        DespawnNow(instance);
        return true;
    }
    ObjectRef<GameObject> ref(instance);
    Tweener& timer = Tweens::DelayedCall(delay, [this, ref, id] {
        // The entry goes first, so that CancelTimer inside DespawnNow finds nothing and does not
        // kill the call that is running.
        _timers.erase(id);
        if (ref && IsSpawned(*ref)) {
            DespawnNow(*ref);
        }
    });
    // Not owned by the instance: killing the instance's own tweens must not keep it out for good.
    timer.SetTarget(TweenTarget{this, nullptr, [life = instance.Life()] { return life->alive; }});
    _timers[id] = timer.Handle();
    return true;
}

void ObjectPool::DespawnNow(GameObject& instance) {
    std::uint64_t id = instance.InstanceId();
    // Struck off before the hooks run, so a hook that despawns the object again is refused instead
    // of recursing.
    _spawned.erase(id);
    CancelTimer(id);
    ObjectRef<GameObject> ref(instance);
    for (Poolable* hook : instance.GetComponentsInChildren<Poolable>()) {
        hook->OnDespawned();
    }
    if (_onDespawned && ref) {
        _onDespawned(*ref);
    }
    if (!ref) {
        return;
    }
    // Comes after the hooks and the listener, so tweens they start on the object are stopped as
    // well.
    Tweens::KillObject(*ref);
    ref->SetActive(false);
    ref->GetTransform().SetParent(&Storage(), false);
    _idle.push_back(ref);
}

void ObjectPool::WarmUp(int count) {
    // Dead references would count towards the size and leave too few usable instances.
    std::erase_if(_idle, [](const ObjectRef<GameObject>& instance) { return !instance; });
    // The count is a total, not an addition: with 2 idle and a count of 3, one is built. A failed
    // build ends the loop, which could otherwise never finish.
    while (static_cast<int>(_idle.size()) < count) {
        GameObject* instance = Build(Storage());
        if (instance == nullptr) {
            return;
        }
        instance->SetActive(false);
        _idle.emplace_back(instance);
    }
}

}  // namespace engine
