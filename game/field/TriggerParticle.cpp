/*
 * Ties five named animation events to five particle systems. Awake registers one handler for each
 * event on the animator of the same object; when a clip reaches the event, the handler plays the
 * system with that number, and a slot left unset is skipped.
 */
#include "game/field/TriggerParticle.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/log/Log.h"

namespace quendle {
namespace {

void PlayIfSet(const engine::ObjectRef<engine::ParticleSystem>& system) {
    if (system) {
        system->Play();
    }
}

}  // namespace

void TriggerParticle::Awake() {
    engine::Animator* animator = GetComponent<engine::Animator>();
    // Nothing else here calls the handlers, so without an animator there is no point in going on;
    // the object stays, only without its bursts.
    if (animator == nullptr) {
        engine::Log::Warning("[TriggerParticle] no animator beside \"" + Name() +
                             "\": its particles never play");
        return;
    }
    // Clips find the handler by this text, not by the method's name, so a renamed event has to
    // change in both places.
    animator->SetEventHandler(
        "TriggerParticleSystem1", [this] { TriggerParticleSystem1(); }, this);
    animator->SetEventHandler(
        "TriggerParticleSystem2", [this] { TriggerParticleSystem2(); }, this);
    animator->SetEventHandler(
        "TriggerParticleSystem3", [this] { TriggerParticleSystem3(); }, this);
    animator->SetEventHandler(
        "TriggerParticleSystem4", [this] { TriggerParticleSystem4(); }, this);
    animator->SetEventHandler(
        "TriggerParticleSystem5", [this] { TriggerParticleSystem5(); }, this);
}

void TriggerParticle::TriggerParticleSystem1() {
    PlayIfSet(ParticleSystem1);
}

void TriggerParticle::TriggerParticleSystem2() {
    PlayIfSet(ParticleSystem2);
}

void TriggerParticle::TriggerParticleSystem3() {
    PlayIfSet(ParticleSystem3);
}

void TriggerParticle::TriggerParticleSystem4() {
    PlayIfSet(ParticleSystem4);
}

void TriggerParticle::TriggerParticleSystem5() {
    PlayIfSet(ParticleSystem5);
}

}  // namespace quendle
