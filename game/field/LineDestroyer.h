#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/pool/Poolable.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace quendle {

// The beam of a line-destroyer brick: destroys every brick on its line, locked or not. It
// starts itself when taken from the pool and returns itself after 0.2 s.
class LineDestroyer final : public engine::Component, public engine::Poolable {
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

private:
    bool _shouldRaycast = false;
};

}  // namespace quendle
