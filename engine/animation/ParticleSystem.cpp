/*
 * Tracks whether and for how long particle systems play. Play and Stop can set the flag across the
 * children, while Advance moves just its own system's clock.
 */
#include "engine/animation/ParticleSystem.h"

#include <vector>

#include "engine/time/Time.h"

namespace engine {

void ParticleSystem::Play(bool withChildren) {
    std::vector<ParticleSystem*> systems =
        withChildren ? GetComponentsInChildren<ParticleSystem>() : std::vector<ParticleSystem*>{this};
    for (ParticleSystem* system : systems) {
        // Also applies to a lone system: a disabled one is skipped and its play count stays
        // unchanged.
        if (!system->IsActiveAndEnabled()) {
            continue;
        }
        system->_playing = true;
        system->_time = 0.0f;
        ++system->_playCount;
    }
}

void ParticleSystem::Stop(bool withChildren) {
    std::vector<ParticleSystem*> systems =
        withChildren ? GetComponentsInChildren<ParticleSystem>(true) : std::vector<ParticleSystem*>{this};
    for (ParticleSystem* system : systems) {
        system->_playing = false;
    }
}

void ParticleSystem::Advance(float seconds) {
    if (!_playing) {
        return;
    }
    _time += seconds;
    // A duration of 0 ends on the first Advance. For a looping system the time grows on unwrapped.
    if (!_loop && _time >= _duration) {
        _playing = false;
    }
}

void ParticleSystem::Update() {
    Advance(static_cast<float>(Time::DeltaTime()));
}

void ParticleSystem::OnDisable() {
    _playing = false;
}

}  // namespace engine
