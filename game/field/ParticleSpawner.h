#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class ParticleSystem;
}

namespace quendle {

// A pooled particle burst: plays its system (children included) and returns after the time.
class ParticleSpawner final : public engine::Component {
public:
    engine::ObjectRef<engine::ParticleSystem> ParticleSystem;

    void PlayParticle(float destroyTime);
};

}  // namespace quendle
