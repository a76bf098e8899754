/*
 * Bricks are hit only while a flag is up. Spawning lowers it and starts the animation and the
 * despawn timer, the animation's event raises it, and each Update then queries a box until
 * despawning lowers it again.
 */
#include "game/field/LevelDestroyer.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/sprite/SpriteRenderer.h"
#include "game/field/BrickController.h"
#include "game/field/BrickQuery.h"
#include "game/field/DespawnTimer.h"

namespace quendle {

void LevelDestroyer::Awake() {
    if (_animator) {
        _animator->SetEventHandler(
            "OnAnimationVisualAppear", [this] { OnAnimationVisualAppear(); }, this);
    }
}

void LevelDestroyer::OnSpawned() {
    _shouldRaycast = false;
    PlayLaserAnimation();
}

void LevelDestroyer::OnDespawned() {
    _shouldRaycast = false;
}

void LevelDestroyer::PlayLaserAnimation() {
    if (_animator) {
        _animator->Play("UltimateBombAnimation");
    }
    // The time runs from the spawn, so the wait for the animation's event comes out of it. It
    // starts without an animator too, so the object still goes back.
    StartRoutine(DespawnTimer(GetGameObject(), LifeSeconds), "DespawnTimer");
}

void LevelDestroyer::OnAnimationVisualAppear() {
    _shouldRaycast = true;
}

void LevelDestroyer::Update() {
    if (_shouldRaycast) {
        CollideWithAppropriateBricks();
    }
}

void LevelDestroyer::CollideWithAppropriateBricks() {
    // Read anew on each call to follow the animated size: scale 2 passes 3.2 by 3.2, and no
    // renderer counts as scale 1.
    const engine::Vector3 scale =
        _spriteRenderer ? _spriteRenderer->GetTransform().LocalScale() : engine::Vector3::One();
    const engine::Vector2 center =
        (_raycastStartPos ? _raycastStartPos->GetTransform() : GetTransform()).Position().XY();
    for (BrickController* brick :
         BrickQuery::Box(center, {scale.x * RaycastSizeMultiplier, scale.y * RaycastSizeMultiplier})) {
        brick->CollideWithLevelDestroyer();
    }
}

}  // namespace quendle
