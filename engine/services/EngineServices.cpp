/*
 * Builds one run's services around a borrowed Engine, makes itself current once they exist, then
 * picks the audio backend. The instance that was current before is remembered and handed back at
 * the end of the destructor.
 */
#include "engine/services/EngineServices.h"

#include "engine/ambient/Ambient.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constinit Ambient<EngineServices*> current;

}  // namespace

EngineServices::EngineServices(Engine& engine, AudioOutput audio)
    : _engine(engine),
      _tweens(std::make_unique<TweenDriver>(engine)),
      _physics(std::make_unique<PhysicsSystem>(engine)),
      _pools(std::make_unique<ObjectPools>(engine.GetWorld())),
      _previous(current.Set(this)) {
    if (audio == AudioOutput::Device) {
        _device = AudioSystem::UseDevice();
        if (!_device) {
            Log::Warning("No sound device opened; sound is recorded, not played");
        }
    } else {
        (void)AudioSystem::UseNull();
    }
}

EngineServices::~EngineServices() {
    _engine.GetWorld().DestroyAll();
    // Reset by hand: left to the members' own destruction, the services would go only after the
    // audio switch and the change of Current() below.
    _pools.reset();
    _physics.reset();
    _tweens.reset();
    if (_device) {
        // Back to a recording backend, so the device closes while the run still owns it.
        AudioSystem::Use(nullptr);
    }
    current.Replace(this, _previous);
}

EngineServices* EngineServices::Current() {
    return current.Get();
}

}  // namespace engine
