#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"

namespace quendle {

// A component with one registered instance per type. T derives from GenericSingletonClass<T>
// and names itself with `static constexpr std::string_view TypeName`; a T that overrides Awake
// calls this Awake first.
template <class T>
class GenericSingletonClass : public engine::Component {
public:
    // The registered T; else the first T in the loaded scenes; else a T on a new object named
    // after T. Null (with an error line) when no engine runs.
    static T* Instance() {
        if (T* registered = _instance.Get()) {
            return registered;
        }
        engine::Engine* running = engine::Engine::Current();
        if (running == nullptr) {
            engine::Log::Error(std::string(T::TypeName) + " has no engine to live in");
            return nullptr;
        }
        engine::World& world = running->GetWorld();
        if (T* found = world.FindObjectOfType<T>()) {
            _instance = found;
            return found;
        }
        engine::GameObject& object = world.CreateObject(std::string(T::TypeName));
        T& created = object.template AddComponent<T>();
        if (_instance.Get() == nullptr) {
            _instance = &created;
        }
        return _instance.Get();
    }

    // The first T to wake registers itself and is kept across scene loads; a later one removes
    // its own object.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (T* registered = _instance.Get(); registered != nullptr && registered != self) {
            GetWorld().Destroy(GetGameObject());
            return;
        }
        _instance = self;
        GetWorld().DontDestroyOnLoad(GetGameObject());
    }

protected:
    GenericSingletonClass() = default;

private:
    static inline engine::ObjectRef<T> _instance;
};

}  // namespace quendle
