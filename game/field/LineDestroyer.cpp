#include "game/field/LineDestroyer.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/field/BrickController.h"
#include "game/field/BrickQuery.h"
#include "game/field/DespawnTimer.h"

namespace quendle {

void LineDestroyer::Awake() {
    if (Animator) {
        Animator->SetEventHandler(
            "OnAnimationVisualAppear", [this] { OnAnimationVisualAppear(); }, this);
    }
}

void LineDestroyer::OnSpawned() {
    _shouldRaycast = true;
    PlayLaserAnimation();
}

void LineDestroyer::PlayLaserAnimation() {
    if (Animator) {
        Animator->Play("LaserAnimation");
    }
    StartRoutine(DespawnTimer(GetGameObject(), LifeSeconds), "DespawnTimer");
}

void LineDestroyer::OnAnimationVisualAppear() {
    if (!_shouldRaycast) {
        return;
    }
    _shouldRaycast = false;
    CollideWithAppropriateBricks();
}

void LineDestroyer::CollideWithAppropriateBricks() {
    if (!RaycastStartPos || !RaycastEndPos) {
        return;
    }
    for (BrickController* brick : BrickQuery::Line(RaycastStartPos->GetTransform().Position().XY(),
                                                   RaycastEndPos->GetTransform().Position().XY())) {
        brick->CollideWithLineDestroyer();
    }
}

}  // namespace quendle
