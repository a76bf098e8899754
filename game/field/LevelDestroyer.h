#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/pool/Poolable.h"

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace quendle {

// The expanding blast of the 2 x 2 bomb: from the animation's call until it returns (0.6 s),
// every frame it destroys the bricks overlapping a box that grows with its sprite's scale.
class LevelDestroyer final : public engine::Component, public engine::Poolable {
public:
    static constexpr float LifeSeconds = 0.6f;
    static constexpr float RaycastSizeMultiplier = 1.6f;

    engine::ObjectRef<engine::Animator> _animator;
    engine::ObjectRef<engine::SpriteRenderer> _spriteRenderer;
    engine::ObjectRef<engine::GameObject> _raycastStartPos;

    void Awake() override;
    void OnSpawned() override;
    void OnDespawned() override;
    void Update() override;

    void PlayLaserAnimation();
    void OnAnimationVisualAppear();
    void CollideWithAppropriateBricks();

private:
    bool _shouldRaycast = false;
};

}  // namespace quendle
