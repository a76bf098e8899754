/*
 * Plays the particle system if one is set and starts the despawn timer either way, so an empty
 * spawner still goes back.
 */
#include "game/field/ParticleSpawner.h"

#include "engine/animation/ParticleSystem.h"
#include "game/field/DespawnTimer.h"

namespace quendle {

void ParticleSpawner::PlayParticle(float destroyTime) {
    if (ParticleSystem) {
        ParticleSystem->Play(true);
    }
    StartRoutine(DespawnTimer(GetGameObject(), destroyTime), "DespawnTimer");
}

}  // namespace quendle
