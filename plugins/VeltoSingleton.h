#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"

namespace velto {

// A component with one shared instance per type, found or created on first use. T derives from
// VeltoSingleton<T> and names itself with `static constexpr std::string_view TypeName`.
template <class T>
class VeltoSingleton : public engine::Component {
public:
    // The cached T; else the first live T among the loaded objects; else a T on a new object
    // "_<TypeName>" kept across scene loads. Null (with an error line) when no engine runs.
    static T* Instance() {
        if (T* cached = _instance.Get(); cached != nullptr && !cached->IsDestroyRequested()) {
            return cached;
        }
        engine::Engine* running = engine::Engine::Current();
        if (running == nullptr) {
            engine::Log::Error(std::string(T::TypeName) + " has no engine to live in");
            return nullptr;
        }
        engine::World& world = running->GetWorld();
        for (T* found : world.FindObjectsOfType<T>()) {
            if (!found->IsDestroyRequested()) {
                _instance = found;
                return found;
            }
        }
        engine::GameObject& object = world.CreateObject("_" + std::string(T::TypeName));
        world.DontDestroyOnLoad(object);
        T& created = object.template AddComponent<T>();
        _instance = &created;
        return &created;
    }

    // Destroys the cached T and forgets it; the next Instance finds or creates another.
    static void Dispose() {
        if (T* cached = _instance.Get()) {
            cached->GetWorld().Destroy(*cached);
        }
        _instance.Reset();
    }

protected:
    VeltoSingleton() = default;

private:
    static inline engine::ObjectRef<T> _instance;
};

}  // namespace velto
