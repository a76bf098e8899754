/*
 * Finds the audio controller once in Start and plays the brick-hit sound when an object tagged
 * "Ball" makes contact; without a ControllerManager or an audio controller the contact stays
 * silent.
 */
#include "game/field/FixedBlockController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/core/AudioController.h"
#include "game/core/ControllerManager.h"

namespace quendle {

void FixedBlockController::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _audioController = locator->AudioController;
    }
}

void FixedBlockController::OnContactBegin(const engine::Collision& collision) {
    if (collision.gameObject != nullptr && collision.gameObject->CompareTag("Ball")) {
        if (AudioController* audio = _audioController.Get()) {
            audio->PlayBrickHit();
        }
    }
}

}  // namespace quendle
