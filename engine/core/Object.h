#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Shared between an object and its weak handles: false once the object is destroyed.
struct ObjectLife final {
    bool alive = true;
};

// The base of GameObject and Component: an instance id and the life flag that ObjectRef reads.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::uint64_t InstanceId() const { return _instanceId; }
    // False once the object has been destroyed (at the end of the frame, or at once with
    // DestroyImmediate); a requested but not yet done destruction still reads as alive.
    bool IsAlive() const { return _life->alive; }
    const std::shared_ptr<const ObjectLife>& Life() const { return _lifeView; }

    // Null-safe forms of World's operations, for a GameObject or a Component.
    static void Destroy(Object* object);
    static void DestroyImmediate(Object* object);
    static void DontDestroyOnLoad(Object* object);

protected:
    Object();

private:
    friend class World;
    void MarkDead() { _life->alive = false; }

    std::shared_ptr<ObjectLife> _life;
    std::shared_ptr<const ObjectLife> _lifeView;
    std::uint64_t _instanceId;
};

}  // namespace engine
