#include "game/field/Laser.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPools.h"
#include "engine/routine/Waits.h"
#include "game/board/GameplayPoolController.h"
#include "game/field/BrickController.h"
#include "game/field/BrickQuery.h"

namespace quendle {

void Laser::Awake() {
    if (Animator) {
        Animator->SetEventHandler(
            "OnAnimationVisualAppear", [this] { OnAnimationVisualAppear(); }, this);
    }
}

void Laser::OnSpawned() {
    _shouldRaycast = true;
}

void Laser::PlayLaserAnimation() {
    if (Animator) {
        Animator->Play("LaserAnimation");
    }
    StartRoutine(ReturnAfterLife(), "DespawnTimer");
}

engine::Routine Laser::ReturnAfterLife() {
    co_await engine::WaitForSeconds(LifeSeconds);
    _shouldRaycast = false;
    --GameplayPoolController::ActiveLaserCount;
    if (engine::ObjectPools* pools = engine::ObjectPools::Current()) {
        pools->Despawn(GetGameObject());
    } else {
        GetGameObject().SetActive(false);
    }
}

void Laser::OnAnimationVisualAppear() {
    if (!_shouldRaycast) {
        return;
    }
    _shouldRaycast = false;
    CollideWithAppropriateBricks();
}

void Laser::CollideWithAppropriateBricks() {
    if (!RaycastStartPos || !RaycastEndPos) {
        return;
    }
    for (BrickController* brick : BrickQuery::Line(RaycastStartPos->GetTransform().Position().XY(),
                                                   RaycastEndPos->GetTransform().Position().XY())) {
        brick->CollideWithLaser();
    }
}

}  // namespace quendle
