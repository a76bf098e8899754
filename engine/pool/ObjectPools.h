#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/pool/ObjectPool.h"

namespace engine {

// The pools of a world, one per template, made on first use. While it lives it is
// ObjectPools::Current(), the pools game code reaches; the application keeps one per engine.
class ObjectPools final {
public:
    explicit ObjectPools(World& world);
    ~ObjectPools();
    ObjectPools(const ObjectPools&) = delete;
    ObjectPools& operator=(const ObjectPools&) = delete;

    // Null while no ObjectPools lives.
    static ObjectPools* Current();

    ObjectPool& Pool(std::string_view templateName);

    GameObject* Spawn(std::string_view templateName, Vector3 position, float angle = 0.0f,
                      Transform* parent = nullptr) {
        return Pool(templateName).Spawn(position, angle, parent);
    }
    GameObject* SpawnLocal(std::string_view templateName, Transform* parent,
                           Vector3 localPosition = Vector3::Zero()) {
        return Pool(templateName).SpawnLocal(parent, localPosition);
    }
    // Back to the pool that spawned it. An object no pool has out is destroyed instead (after
    // the delay), with a warning, so that it does not linger.
    void Despawn(GameObject& instance, float delay = 0.0f);
    void WarmUp(std::string_view templateName, int count) { Pool(templateName).WarmUp(count); }

private:
    World& _world;
    std::map<std::string, std::unique_ptr<ObjectPool>, std::less<>> _pools;
    ObjectPools* _previous;
};

}  // namespace engine
