/*
 * Turns a touch into an aimed shot. TouchBegin sets _showTarget if aiming is allowed, Update then
 * redraws the line from the leader ball to the wall point under the pointer's direction, and
 * TouchEnd shoots at the point last shown. TouchCancel drops the aim without a shot.
 */
#include "game/gameplay/PlayerController.h"

#include <algorithm>

#include "engine/physics/PhysicsSystem.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Input.h"
#include "game/board/BoardPhysics.h"
#include "game/core/ControllerManager.h"
#include "game/gameplay/BallVolley.h"
#include "game/gameplay/GamePlaySceneController.h"
#include "game/gameplay/TargetLineDisplayer.h"
#include "game/meta/popups/PopupController.h"

namespace quendle {

void PlayerController::Awake() {
    if (const ControllerManager* locator = ControllerManager::Instance()) {
        _popupController = locator->PopupController;
    }
}

// A missing scene or volley forbids aiming, whereas a missing popup controller just counts as no
// popup.
bool PlayerController::CanAim() const {
    const quendle::GamePlaySceneController* scene = GamePlaySceneController.Get();
    const quendle::BallVolley* volley = BallVolley.Get();
    const bool underPopup = _popupController && _popupController->IsPopupActive();
    return scene != nullptr && volley != nullptr && !volley->IsShooting && scene->IsLevelStarted &&
           !scene->IsGameEnd && !scene->IsGamePaused() && !volley->IsBallsGliding() && !underPopup;
}

void PlayerController::TouchBegin() {
    if (CanAim()) {
        _showTarget = true;
    }
}

void PlayerController::Update() {
    if (_showTarget && TargetLineDisplayer && BallVolley) {
        TargetLineDisplayer->ShowTarget(BallVolley->GetLeaderBallPosition(), GetTargetPosition());
    }
}

// A release shoots only if a line is showing; otherwise the aim is cleared and no ball leaves.
void PlayerController::TouchEnd() {
    if (!_showTarget || !TargetLineDisplayer || !TargetLineDisplayer->IsShowing()) {
        _showTarget = false;
        if (TargetLineDisplayer) {
            TargetLineDisplayer->HideTarget();
        }
        return;
    }
    _showTarget = false;
    TargetLineDisplayer->HideTarget();
    if (BallVolley && !BallVolley->IsShooting) {
        const engine::Vector3 leader = BallVolley->GetLeaderBallPosition();
        // Read after HideTarget, so the displayer has to keep its last target when hidden. The
        // shot follows the line the player saw, not a new ray from the release point.
        const engine::Vector3 target = TargetLineDisplayer->ShowingTargetPosition();
        BallVolley->StartBallShooting((target - leader).XY());
    }
}

void PlayerController::TouchCancel() {
    if (_showTarget) {
        _showTarget = false;
        if (TargetLineDisplayer) {
            TargetLineDisplayer->HideTarget();
        }
    }
}

engine::Vector3 PlayerController::GetTargetPosition() const {
    return GetTargetPosition(engine::Input::MousePosition());
}

engine::Vector3 PlayerController::GetTargetPosition(engine::Vector3 screenPoint) const {
    engine::Camera* camera = engine::Camera::Main();
    engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
    if (camera == nullptr || physics == nullptr || !BallVolley) {
        return engine::Vector3::Zero();
    }
    const engine::Vector2 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, AimDepth}).XY();
    const engine::Vector2 leader = BallVolley->GetLeaderBallPosition().XY();
    // The ray tests the wall layer only, so nothing on other layers shortens the aim. The pointer
    // gives the direction; the target is where the wall is met.
    const auto hit = physics->Raycast(leader, world - leader, AimDistance,
                                      physics->Layers().GetMask({BoardPhysics::Wall}));
    if (!hit) {
        return engine::Vector3::Zero();
    }
    // A hit below MinShootPos is raised to it with x unchanged, which keeps the target from lying
    // lower than that height.
    return {hit->point.x, std::max(hit->point.y, MinShootPos), 0.0f};
}

}  // namespace quendle
