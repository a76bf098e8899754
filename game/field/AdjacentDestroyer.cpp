/*
 * Plays a bomb's blast and hits the bricks around it once per spawn. Spawning arms it and starts
 * the animation, and the animation's event triggers the hit.
 */
#include "game/field/AdjacentDestroyer.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/field/BrickController.h"
#include "game/field/BrickQuery.h"
#include "game/field/DespawnTimer.h"

namespace quendle {

void AdjacentDestroyer::Awake() {
    if (_animator) {
        _animator->SetEventHandler(
            "OnAnimationVisualAppear", [this] { OnAnimationVisualAppear(); }, this);
    }
}

void AdjacentDestroyer::OnSpawned() {
    // Armed before the animation starts, so its event finds the flag set.
    _shouldRaycast = true;
    PlayLaserAnimation();
}

void AdjacentDestroyer::PlayLaserAnimation() {
    if (_animator) {
        _animator->Play("BombAnimation");
    }
    StartRoutine(DespawnTimer(GetGameObject(), LifeSeconds), "DespawnTimer");
}

void AdjacentDestroyer::OnAnimationVisualAppear() {
    if (!_shouldRaycast) {
        return;
    }
    // Cleared first, so a repeated event in the same spawn hits nothing.
    _shouldRaycast = false;
    CollideWithAppropriateBricks();
}

void AdjacentDestroyer::CollideWithAppropriateBricks() {
    const engine::Vector2 center =
        (_raycastStartPos ? _raycastStartPos->GetTransform() : GetTransform()).Position().XY();
    // Centred on (2, 3), the box spans 1.2 to 2.8 across and 2.2 to 3.8 up.
    for (BrickController* brick : BrickQuery::Box(center, _raycastSize)) {
        brick->CollideWithAdjacentDestroyer();
    }
}

}  // namespace quendle
