/*
 * Swaps the two bottom button groups as a volley starts and finishes, and turns clicks into calls
 * on the volley, the scene controller and the popups. Start looks up the shared controllers,
 * places the panels and subscribes to the volley's events. Those events drive ArrangeButtons,
 * which fades one group out and, once that is done, slides the other in. An endless run keeps the
 * mechanic buttons in place and only dims them while aiming. OnDestroy takes the subscriptions
 * back.
 */
#include "game/gameplay/GameplayUI.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/AudioController.h"
#include "game/core/ControllerManager.h"
#include "game/core/DesignerLevelHandOff.h"
#include "game/core/PendingCalls.h"
#include "game/core/QuendleUtil.h"
#include "game/core/SceneNames.h"
#include "game/gameplay/BallVolley.h"
#include "game/gameplay/GamePlaySceneController.h"
#include "game/meta/popups/PausePopupArgs.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/profile/UserController.h"

namespace quendle {
namespace {

// Keeps x as it was laid out. A null rect is skipped, so callers can pass an unset reference's
// Get() directly.
void SetAnchoredY(engine::RectTransform* rect, float y) {
    if (rect != nullptr) {
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    }
}

// Multiplies the present scale instead of setting it, so a second call would compound: 0.9 becomes
// 0.81.
void ScaleBy(engine::RectTransform* rect, float factor) {
    if (rect != nullptr) {
        rect->GetTransform().SetLocalScale(rect->GetTransform().LocalScale() * factor);
    }
}

}  // namespace

bool GameplayUI::IsBannerShowAvailable() const {
    // Without a profile no banner is assumed.
    const UserController* user = _userController.Get();
    // The comparison is strict: level 10 has no banner yet, level 11 has one.
    return user != nullptr && !user->IsAdsRemoved() && user->GetUserLevel() > BannerMinLevel;
}

// Worked out anew on each call, so a change in the player's level or in the removal of ads shows
// at the next slide-in.
float GameplayUI::BottomPanelRestY() const {
    return IsBannerShowAvailable() ? BottomPanelInitialPosYWithAds : BottomPanelInitialPosYWithoutAds;
}

// Without a scene controller the HUD behaves as in a normal level.
bool GameplayUI::IsEndless() const {
    return _gamePlaySceneController && _gamePlaySceneController->PlaysEndless();
}

void GameplayUI::Start() {
    // The user controller has to be set before BottomPanelRestY is asked further down. Without it
    // the groups rest at 24, as if there were no banner.
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _audioController = locator->AudioController;
        _userController = locator->UserController;
        _popupController = locator->PopupController;
    }
    if (_gameMechanicButtonsCanvasGroup) {
        _gameMechanicButtonsTransform =
            _gameMechanicButtonsCanvasGroup->GetComponent<engine::RectTransform>();
    }
    if (_powerUpButtonsCanvasGroup) {
        _powerUpButtonsTransform = _powerUpButtonsCanvasGroup->GetComponent<engine::RectTransform>();
    }
    const float mechanicHeight =
        _gameMechanicButtonsTransform ? _gameMechanicButtonsTransform->Height() : 0.0f;
    // The slide starts one panel height below the anchor: a height of 200 gives y -200. Both
    // groups start from here, so the power-up group also uses the mechanic group's height.
    _bottomPanelCanvasGroupMoveStartPos = {0.0f, -mechanicHeight};
    if (QuendleUtil::IsUltraWide() && !IsEndless()) {
        ScaleBy(_pauseButtonRectTransform.Get(), UltraWideScale);
        ScaleBy(_progressBarRectTransform.Get(), UltraWideScale);
        ScaleBy(_brickBarRectTransform.Get(), UltraWideScale);
    }
    if (_ballVolley) {
        // The callbacks capture this, so the tokens are kept for OnDestroy to remove them.
        _shootingStartToken = _ballVolley->OnShootingStart.Add([this] { ArrangeButtons(false, false); });
        _shootingFinishToken = _ballVolley->OnShootingFinish.Add([this] { ArrangeButtons(true, false); });
        _timeScaleToken =
            _ballVolley->OnTimeScaleUpdated.Add([this](float scale) { OnTimeScaleUpdated(scale); });
    }
    SetAnchoredY(_pauseButtonRectTransform.Get(), -28.0f);
    SetAnchoredY(_progressBarRectTransform.Get(), -28.0f);
    SetAnchoredY(_brickBarRectTransform.Get(), -24.0f);
    SetAnchoredY(_highScorePanelRectTransform.Get(), 3.0f);
    SetAnchoredY(_gameMechanicButtonsTransform.Get(), BottomPanelRestY());
    SetAnchoredY(_powerUpButtonsTransform.Get(), BottomPanelRestY());
    // The first call sets the groups directly, with no fade or slide, because no volley has been
    // played yet.
    ArrangeButtons(true, true);
}

void GameplayUI::OnDestroy() {
    if (_ballVolley) {
        _ballVolley->OnShootingStart.Remove(_shootingStartToken);
        _ballVolley->OnShootingFinish.Remove(_shootingFinishToken);
        _ballVolley->OnTimeScaleUpdated.Remove(_timeScaleToken);
    }
}

// Clicks are switched at once and only the alpha takes time. An inactive group stays visible at
// half alpha, unlike one that went through FadeOut.
void GameplayUI::SetFaderActive(engine::CanvasGroup& group, bool active) {
    group.SetInteractable(active);
    engine::Tweens::Fade(group, active ? 1.0f : InactiveAlpha, FadeSeconds).SetEase(engine::Ease::OutQuad);
}

void GameplayUI::ArrangeButtons(bool isAiming, bool firstTime) {
    engine::CanvasGroup* mechanics = _gameMechanicButtonsCanvasGroup.Get();
    engine::CanvasGroup* powerUps = _powerUpButtonsCanvasGroup.Get();
    if (mechanics == nullptr || powerUps == nullptr) {
        return;
    }
    if (IsEndless()) {
        mechanics->GetGameObject().SetActive(true);
        powerUps->GetGameObject().SetActive(false);
        // The endless run has no power-up group to swap with, so the mechanic buttons are usable
        // during the volley and dimmed while aiming.
        SetFaderActive(*mechanics, !isAiming);
        return;
    }
    if (firstTime) {
        powerUps->GetGameObject().SetActive(true);
        mechanics->GetGameObject().SetActive(false);
        return;
    }
    // Only the outgoing group is touched here. The incoming one waits for the end of the fade, as
    // both use the same resting height.
    if (isAiming) {
        FadeOut(*mechanics, &GameplayUI::SlideInPowerUps);
    } else {
        FadeOut(*powerUps, &GameplayUI::SlideInGameMechanics);
    }
}

// Takes clicks away at once, fades the group to nothing, then hides it and runs followUp on this
// component.
void GameplayUI::FadeOut(engine::CanvasGroup& group, void (GameplayUI::*followUp)()) {
    group.SetInteractable(false);
    // The group is held by handle because the callback runs later and checks that it is still
    // there. The follow-up runs even if it is not.
    engine::ObjectRef<engine::CanvasGroup> handle(group);
    engine::Tweens::Fade(group, 0.0f, FadeOutSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetLink(*this)
        .OnComplete([this, handle, followUp] {
            if (engine::CanvasGroup* faded = handle.Get()) {
                // Hidden first, then restored: the group does not flash up at full alpha, and it
                // is opaque and clickable when SlideIn next activates it.
                faded->GetGameObject().SetActive(false);
                faded->SetInteractable(true);
                faded->SetAlpha(1.0f);
            }
            (this->*followUp)();
        });
}

void GameplayUI::SlideIn(engine::CanvasGroup& group) {
    auto* rect = group.GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        group.GetGameObject().SetActive(true);
        return;
    }
    // Placed at the start position before it is activated, so it is not seen at its old place
    // first.
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, _bottomPanelCanvasGroupMoveStartPos.y});
    group.GetGameObject().SetActive(true);
    engine::Tweens::AnchorPosY(*rect, BottomPanelRestY(), SlideSeconds).SetEase(engine::Ease::OutQuad);
}

// This and SlideInGameMechanics are follow-ups for FadeOut. They run after the fade, so each
// checks its group again.
void GameplayUI::SlideInPowerUps() {
    if (_powerUpButtonsCanvasGroup) {
        SlideIn(*_powerUpButtonsCanvasGroup);
    }
}

void GameplayUI::SlideInGameMechanics() {
    if (_gameMechanicButtonsCanvasGroup) {
        SlideIn(*_gameMechanicButtonsCanvasGroup);
    }
}

void GameplayUI::OnCollectBallButtonClicked() {
    if (_gameMechanicButtonsCanvasGroup) {
        // Switched off before the recall, so that another click does not ask for it again.
        SetFaderActive(*_gameMechanicButtonsCanvasGroup, false);
    }
    if (_ballVolley) {
        _ballVolley->CollectBalls();
    }
}

void GameplayUI::OnSpeedButtonClicked() {
    // Straight to the engine: the speed indicator keeps showing what the ramp set.
    engine::Time::SetTimeScale(2.0);
}

void GameplayUI::OnPauseButtonClicked() {
    // A nonzero EditorLevel means that the level came from the designer, and pausing leads back
    // there. The number is handed over before the load is requested, so the designer scene can
    // find it.
    if (GamePlaySceneController::EditorLevel != 0) {
        DesignerLevelHandOff::EditorLevel = GamePlaySceneController::EditorLevel;
        if (engine::SceneManager* scenes = engine::SceneManager::Current()) {
            scenes->LoadScene(LevelDesignerSceneName);
        }
        return;
    }
    if (!_gamePlaySceneController || _gamePlaySceneController->IsGameEnd) {
        return;
    }
    // The pause popup is the only way out of a pause; without it the game is not paused.
    if (!_popupController || !GetWorld().Templates().Contains(_popupController->PauseGamePopup)) {
        SkipPendingCall("GameplayScene", "pausing (the pause popup)");
        return;
    }
    if (_audioController) {
        // Played only after the checks above, so a refused pause makes no sound.
        _audioController->PlayOneShot(_audioController->AudioOpen);
    }
    GamePlaySceneController& scene = *_gamePlaySceneController;
    scene.SetIsGamePaused(true);
    std::shared_ptr<PausePopupArgs> args = scene.GetDataForPause();
    // Closing the popup may come after this scene is gone, so the callback holds a handle and
    // checks it instead of keeping the reference.
    engine::ObjectRef<GamePlaySceneController> handle(scene);
    // Wraps the callback that came with the data: the old one is moved into the new one, runs
    // first if it is set, and only then is the pause lifted.
    args->OnPopupClose = [handle, close = std::move(args->OnPopupClose)] {
        if (close) {
            close();
        }
        if (handle) {
            handle->SetIsGamePaused(false);
        }
    };
    _popupController->ShowPauseGamePopup(std::move(args));
}

void GameplayUI::OnTimeScaleUpdated(float timeScale) {
    engine::GameObject* indicator = _timeSpeedAnimator.Get();
    if (indicator == nullptr) {
        return;
    }
    // A scale of exactly 1 hides the indicator. It is activated before Play, so the animation
    // starts on an active object.
    indicator->SetActive(timeScale > 1.0f);
    if (timeScale > 1.0f) {
        if (auto* animator = indicator->GetComponent<engine::Animator>()) {
            animator->Play("TimeSpeedAnim");
        }
    }
}

}  // namespace quendle
