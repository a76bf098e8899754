#pragma once

#include "engine/core/ObjectRef.h"
#include "game/field/BlockController.h"

namespace engine {
class SpriteRenderer;
}

namespace quendle {

// The randomizer: its area (tagged "RandomBooster") turns passing balls; the ball does that
// itself. Reaching the fail area it fades out and is gone.
class RandomBlockController final : public BlockController {
public:
    static constexpr float FadeSeconds = 0.3f;

    engine::ObjectRef<engine::SpriteRenderer> SpriteRenderer;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace quendle
