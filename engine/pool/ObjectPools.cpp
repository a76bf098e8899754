/*
 * Keeps one ObjectPool per template name and passes a returned object to the pool that has it out.
 * Construction installs the object as the current one and destruction puts its predecessor back,
 * so lifetimes have to nest.
 */
#include "engine/pool/ObjectPools.h"

#include "engine/ambient/Ambient.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

constinit Ambient<ObjectPools*> current;

}  // namespace

ObjectPools::ObjectPools(World& world) : _world(world), _previous(current.Set(this)) {}

ObjectPools::~ObjectPools() {
    current.Set(_previous);
}

ObjectPools* ObjectPools::Current() {
    return current.Get();
}

ObjectPool& ObjectPools::Pool(std::string_view templateName) {
    // The map's transparent comparison takes the string_view as it is; strings are built only for
    // a new pool.
    auto it = _pools.find(templateName);
    if (it == _pools.end()) {
        it = _pools
                 .emplace(std::string(templateName),
                          std::make_unique<ObjectPool>(_world, std::string(templateName)))
                 .first;
    }
    return *it->second;
}

void ObjectPools::Despawn(GameObject& instance, float delay) {
    for (auto& [name, pool] : _pools) {
        if (pool->IsSpawned(instance)) {
            pool->Despawn(instance, delay);
            return;
        }
    }
    Log::Warning("Pool: \"" + instance.Name() + "\" was not spawned from a pool; destroyed instead");
    if (delay <= 0.0f) {
        _world.Destroy(instance);
        return;
    }
    ObjectRef<GameObject> ref(instance);
    // The call captures the world and not this object, so it does not depend on the pools still
    // being there when it fires.
    World* world = &_world;
    Tweens::DelayedCall(delay, [world, ref] {
        if (ref) {
            world->Destroy(*ref);
        }
    }).SetTarget(TweenTarget{nullptr, nullptr, [life = instance.Life()] { return life->alive; }});
}

}  // namespace engine
