#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vector2.h"
#include "engine/pool/Poolable.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace quendle {

// The blast of a bomb brick: destroys every brick overlapping a 1.6 x 1.6 box at its centre,
// which reaches the eight cells around the bomb and no further.
class AdjacentDestroyer final : public engine::Component, public engine::Poolable {
public:
    static constexpr float LifeSeconds = 0.2f;

    engine::ObjectRef<engine::Animator> _animator;
    engine::ObjectRef<engine::GameObject> _raycastStartPos;

    void Awake() override;
    void OnSpawned() override;

    void PlayLaserAnimation();
    void OnAnimationVisualAppear();
    void CollideWithAppropriateBricks();

private:
    bool _shouldRaycast = false;
    engine::Vector2 _raycastSize{1.6f, 1.6f};
};

}  // namespace quendle
