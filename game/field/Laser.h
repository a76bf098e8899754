#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/pool/Poolable.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace quendle {

// The beam of a laser block: one point of damage to every unlocked brick on its line, at the
// animation frame where it shows. It returns itself after 0.2 s and gives its place in the
// board-wide beam count back.
class Laser final : public engine::Component, public engine::Poolable {
public:
    static constexpr float LifeSeconds = 0.2f;

    engine::ObjectRef<engine::Animator> Animator;
    engine::ObjectRef<engine::GameObject> RaycastStartPos;
    engine::ObjectRef<engine::GameObject> RaycastEndPos;

    void Awake() override;
    void OnSpawned() override;

    void PlayLaserAnimation();
    void OnAnimationVisualAppear();
    void CollideWithAppropriateBricks();
    bool IsArmed() const { return _shouldRaycast; }

private:
    engine::Routine ReturnAfterLife();

    bool _shouldRaycast = false;
};

}  // namespace quendle
