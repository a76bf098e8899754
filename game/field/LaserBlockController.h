#pragma once

#include <string>

#include "engine/core/ObjectRef.h"
#include "game/field/BlockController.h"

namespace engine {
class SpriteRenderer;
}

namespace quendle {

// A laser block: a ball passing through its area fires its beams (vertical, horizontal or both)
// while fewer than 100 beams are alive on the board. Rotating kinds turn their beams with them.
class LaserBlockController final : public BlockController {
public:
    static constexpr int MaxActiveLasers = 100;
    static constexpr float FadeSeconds = 0.3f;
    static constexpr float RotateStepDegrees = 0.5f;

    bool Vertical = false;
    bool Horizontal = false;
    int RotateDirection = 0;
    engine::ObjectRef<engine::SpriteRenderer> SpriteRenderer;
    std::string LaserPrefab = "Laser";
    // Their world angle is each beam's direction; they turn with the block's body.
    engine::ObjectRef<engine::GameObject> VerticalEffectSpawnTransform;
    engine::ObjectRef<engine::GameObject> HorizontalEffectSpawnTransform;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void SetActive(bool isActive);
    bool IsActive() const { return _isActive; }

private:
    void FireBeam(const engine::ObjectRef<engine::GameObject>& spawnTransform);

    bool _isActive = false;
};

}  // namespace quendle
