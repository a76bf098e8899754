/*
 * Fires pooled beams from the block when a ball enters its trigger, and retires the block when it
 * reaches the fail area. Start switches the block on; SetActive(false) ends its turning, disables
 * its collider and fades its sprite. Beams are counted here as they start and uncounted by Laser
 * as they end.
 */
#include "game/field/LaserBlockController.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/pool/ObjectPools.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/board/GameplayPoolController.h"
#include "game/core/AudioController.h"
#include "game/core/ControllerManager.h"
#include "game/field/Laser.h"

namespace quendle {

void LaserBlockController::Start() {
    SetActive(true);
}

void LaserBlockController::SetActive(bool isActive) {
    _isActive = isActive;
    SetColliderStatus(isActive);
    if (!isActive && SpriteRenderer) {
        engine::Tweens::Fade(*SpriteRenderer, 0.0f, FadeSeconds);
    }
}

void LaserBlockController::FixedUpdate() {
    if (_isActive && RotateDirection != 0 && BlockTransform) {
        // Half a degree per fixed step, so a quarter turn takes 180 steps; a negative direction
        // adds to the angle.
        BlockTransform->GetTransform().Rotate(RotateDirection < 0 ? RotateStepDegrees : -RotateStepDegrees);
    }
}

void LaserBlockController::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& object = other.GetGameObject();
    if (object.CompareTag("FailArea")) {
        SetActive(false);
        SetDestroyStatus(true);
        return;
    }
    if (!object.CompareTag("Ball")) {
        return;
    }
    // Tested once for both beams: at 99 a block with two beams still fires both and the count
    // reaches 101.
    if (GameplayPoolController::ActiveLaserCount < MaxActiveLasers) {
        if (Vertical) {
            FireBeam(VerticalEffectSpawnTransform);
        }
        if (Horizontal) {
            FireBeam(HorizontalEffectSpawnTransform);
        }
    }
    // Outside the cap test, so a ball is heard even when no beam is fired.
    if (ControllerManager* locator = ControllerManager::Instance()) {
        if (AudioController* audio = locator->AudioController.Get()) {
            audio->PlayLaser();
        }
    }
}

void LaserBlockController::FireBeam(const engine::ObjectRef<engine::GameObject>& spawnTransform) {
    engine::ObjectPools* pools = engine::ObjectPools::Current();
    // Without a spawn point the beam takes the block's own angle.
    const float angle = spawnTransform ? spawnTransform->GetTransform().Angle() : GetTransform().Angle();
    engine::GameObject* beam =
        pools != nullptr ? pools->Spawn(LaserPrefab, GetTransform().Position(), angle) : nullptr;
    Laser* laser = beam != nullptr ? beam->GetComponent<Laser>() : nullptr;
    if (laser == nullptr) {
        engine::Log::Error("[LaserBlockController] no \"" + LaserPrefab + "\" beam to fire");
        return;
    }
    laser->PlayLaserAnimation();
    // Counted only once a beam really plays. The failed spawn above returns earlier, because no
    // Laser would then end and give the place back.
    ++GameplayPoolController::ActiveLaserCount;
}

}  // namespace quendle
