/*
 * Runs the shared life of a beam: arm, play, strike on the animation's event, then go back to the
 * pool. Derived kinds supply the strike and the choice of start.
 */
#include "game/field/BeamEffect.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "game/field/BrickController.h"
#include "game/field/BrickQuery.h"
#include "game/field/DespawnTimer.h"

namespace quendle {

void BeamEffect::Awake() {
    if (Animator) {
        Animator->SetEventHandler(
            "OnAnimationVisualAppear", [this] { OnAnimationVisualAppear(); }, this);
    }
}

void BeamEffect::OnSpawned() {
    _shouldRaycast = true;
    // A kind that answers false stays armed and idle until PlayLaserAnimation is called; its life
    // is counted from that call.
    if (StartsWhenSpawned()) {
        PlayLaserAnimation();
    }
}

void BeamEffect::PlayLaserAnimation() {
    if (Animator) {
        Animator->Play("LaserAnimation");
    }
    StartRoutine(ReturnAfterLife(), "DespawnTimer");
}

engine::Routine BeamEffect::ReturnAfterLife() {
    co_await engine::WaitForSeconds(LifeSeconds);
    // Disarmed even if the event never came, so a late one strikes nothing. OnLifeEnded runs while
    // the beam is still out of the pool.
    _shouldRaycast = false;
    OnLifeEnded();
    ReturnToPool(GetGameObject());
}

void BeamEffect::OnAnimationVisualAppear() {
    if (!_shouldRaycast) {
        return;
    }
    _shouldRaycast = false;
    CollideWithAppropriateBricks();
}

void BeamEffect::CollideWithAppropriateBricks() {
    if (!RaycastStartPos || !RaycastEndPos) {
        return;
    }
    for (BrickController* brick : BrickQuery::Line(RaycastStartPos->GetTransform().Position().XY(),
                                                   RaycastEndPos->GetTransform().Position().XY())) {
        Strike(*brick);
    }
}

}  // namespace quendle
