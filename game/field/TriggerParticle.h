#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class ParticleSystem;
}

namespace quendle {

// Particle bursts timed by an animation: it sits beside the animator, whose clip events
// "TriggerParticleSystem1" to "TriggerParticleSystem5" each play one of its five systems.
class TriggerParticle final : public engine::Component {
public:
    engine::ObjectRef<engine::ParticleSystem> ParticleSystem1;
    engine::ObjectRef<engine::ParticleSystem> ParticleSystem2;
    engine::ObjectRef<engine::ParticleSystem> ParticleSystem3;
    engine::ObjectRef<engine::ParticleSystem> ParticleSystem4;
    engine::ObjectRef<engine::ParticleSystem> ParticleSystem5;

    void Awake() override;

    void TriggerParticleSystem1();
    void TriggerParticleSystem2();
    void TriggerParticleSystem3();
    void TriggerParticleSystem4();
    void TriggerParticleSystem5();
};

}  // namespace quendle
