#pragma once

#include <memory>

#include "engine/physics/PhysicsSystem.h"
#include "engine/pool/ObjectPools.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

// Where the run's sound goes: the recording null backend (headless runs, tests) or the
// machine's sound device where one opens (a window run).
enum class AudioOutput { Recording, Device };

// The engine services of one run, in one place: the tween driver, the physics system, the
// object pools and the audio output. Create it right after the Engine and destroy it before the
// Engine. While it lives it is EngineServices::Current(), and each service is its own Current().
//
// Tearing down, the world's objects go first, while every service still stands (an object's
// OnDestroy may kill its tweens, leave the physics or go back to its pool); then the pools, the
// physics and the tweens, the reverse of their creation; a sound device is closed last.
class EngineServices final {
public:
    explicit EngineServices(Engine& engine, AudioOutput audio = AudioOutput::Recording);
    ~EngineServices();
    EngineServices(const EngineServices&) = delete;
    EngineServices& operator=(const EngineServices&) = delete;

    // The services of the run, or nullptr.
    static EngineServices* Current();

    Engine& GetEngine() { return _engine; }
    TweenDriver& Tweens() { return *_tweens; }
    PhysicsSystem& Physics() { return *_physics; }
    ObjectPools& Pools() { return *_pools; }
    // True when sound reaches a device; false while the recording backend takes it.
    bool PlaysThroughDevice() const { return _device; }

private:
    Engine& _engine;
    std::unique_ptr<TweenDriver> _tweens;
    std::unique_ptr<PhysicsSystem> _physics;
    std::unique_ptr<ObjectPools> _pools;
    EngineServices* _previous;
    bool _device = false;
};

}  // namespace engine
