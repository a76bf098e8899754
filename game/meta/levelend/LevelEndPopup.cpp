/*
 * Sets up and runs the success, failed and new-levels screens. ArrangePopup takes the type and
 * level from its arguments, and the later choices of layout, main button and destination read
 * those two fields. The button handlers stop the countdown first, then leave through LeaveTo or
 * LevelExit, and the shared _leaving flag lets one exit through. The remove-ads route differs: it
 * closes this popup, shows the membership offer and opens the same screen again when the offer
 * closes. A countdown that runs out takes the same exit as the next button.
 */
#include "game/meta/levelend/LevelEndPopup.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/routine/Waits.h"
#include "engine/sprite/Color.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ControllerManager.h"
#include "game/core/SceneNames.h"
#include "game/meta/levelend/LevelExit.h"
#include "game/meta/popups/LevelResultPopupArgs.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/popups/SubscriptionOfferPopupArgs.h"
#include "game/meta/profile/SessionDataController.h"

namespace quendle {
namespace {

const engine::Color MenuNextButtonColor = engine::Color::FromBytes(140, 176, 66, 255);

}  // namespace

void LevelEndPopup::Awake() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _popupController = locator->PopupController;
        _lifeController = locator->LifeController;
        _questController = locator->QuestController;
        _advertisementController = locator->AdvertisementController;
        _sessionDataController = locator->SessionDataController;
    }
}

void LevelEndPopup::ArrangePopup(PopupArgs& popupArgs) {
    // Without a registered membership offer the panel's button would have nothing to open.
    if (RemoveAdsPanel && !HasMembershipOffer()) {
        RemoveAdsPanel->SetActive(false);
    }
    // Arguments of another type leave the defaults, LevelFail and level 0. The fields have to be
    // set before the checks below, which read them.
    if (auto* args = dynamic_cast<LevelResultPopupArgs*>(&popupArgs)) {
        _levelEndPopupType = args->LevelEndPopupType;
        _level = args->Level;
    }
    if (_levelEndPopupType == LevelEndPopupType::LevelSuccess && LevelClearText) {
        LevelClearText->SetText("LEVEL " + std::to_string(_level) + "\nCLEAR");
    }
    // Only a success popup that leads to the menu is rearranged. Home would go to the same scene
    // as next, so it is hidden and next takes the menu position and colour.
    if (!CheckReturnToMainMenuRequirements()) {
        return;
    }
    if (HomeButton) {
        HomeButton->GetGameObject().SetActive(false);
    }
    if (NextButton) {
        if (auto* rect = NextButton->GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition(MenuNextButtonPosition);
        }
        if (auto* image = NextButton->GetComponent<engine::Image>()) {
            image->SetColor(MenuNextButtonColor);
        }
    }
}

void LevelEndPopup::OnPopupHideStarted() {
    if (RemoveAdsPanel) {
        RemoveAdsPanel->SetActive(false);
    }
}

bool LevelEndPopup::CheckReturnToMainMenuRequirements() const {
    if (_levelEndPopupType != LevelEndPopupType::LevelSuccess) {
        return false;
    }
    const bool chestWaits = _sessionDataController && _sessionDataController->ShouldReturnMainMenuForChest();
    // Winning level 19 gives 20 % 20 == 0 and leads to the menu; level 20 gives 21 % 20 == 1 and
    // does not.
    return chestWaits || (_level + 1) % 20 == 0;
}

// Null when the template has no widget for the current type.
engine::Button* LevelEndPopup::MainButton() const {
    switch (_levelEndPopupType) {
        case LevelEndPopupType::LevelSuccess:
            return NextButton.Get();
        case LevelEndPopupType::LevelFail:
            return ReplayButton.Get();
        case LevelEndPopupType::LevelComing:
            return InfinityPlayButton.Get();
    }
    return nullptr;
}

void LevelEndPopup::LeaveTo(std::string_view sceneName, bool withInterstitial) {
    // A second press while the scene is already changing would only queue the change again.
    if (_leaving) {
        return;
    }
    // Nothing in this class sets the flag back, so one popup instance leaves once.
    _leaving = true;
    if (withInterstitial) {
        LevelExit::ShowInterstitial();
    }
    LevelExit::OpenScene(sceneName);
}

void LevelEndPopup::OnHomeButtonClicked() {
    StopNextLevelCountdownCoroutine();
    PlayClickButtonAudio();
    LeaveTo(MenuSceneName, true);
}

void LevelEndPopup::OnReplayButtonClicked() {
    StopNextLevelCountdownCoroutine();
    PlayClickButtonAudio();
    if (_leaving) {
        return;
    }
    // Replay sets the flag itself because it bypasses LeaveTo: with no lives left the popup closes
    // for the life popup instead of changing the scene at once.
    _leaving = true;
    LevelExit::Replay(*this, ShowLifePopupLocations::EndGame);
}

void LevelEndPopup::OnNextButtonClicked() {
    StopNextLevelCountdownCoroutine();
    PlayClickButtonAudio();
    // The destination is worked out at the press, so it follows the chest state of that moment.
    LeaveTo(CheckReturnToMainMenuRequirements() ? MenuSceneName : GameplaySceneName, true);
}

void LevelEndPopup::OnInfinityPlayButtonClicked() {
    StopNextLevelCountdownCoroutine();
    PlayClickButtonAudio();
    LeaveTo(GameplaySceneName, false);
}

bool LevelEndPopup::HasMembershipOffer() const {
    const PopupController* popups = _popupController.Get();
    return popups != nullptr && GetWorld().Templates().Contains(popups->SubscriptionAdvancedOfferPopup);
}

void LevelEndPopup::OnRemoveAdsButtonClicked() {
    StopNextLevelCountdownCoroutine();
    // Without the offer the screen stays: closing it would leave the level with no way on.
    if (_leaving || !HasMembershipOffer()) {
        return;
    }
    _leaving = true;
    // The callbacks below run after this popup has closed, so they hold copies of the type and
    // level and a checked reference to the controller, not `this`.
    const engine::ObjectRef<PopupController> popups = _popupController;
    const LevelEndPopupType type = _levelEndPopupType;
    const int level = _level;
    // The offer's close brings this screen back as it was.
    const auto reopen = [popups, type, level] {
        PopupController* controller = popups.Get();
        if (controller == nullptr) {
            return;
        }
        auto args = std::make_shared<LevelResultPopupArgs>(level, type);
        switch (type) {
            case LevelEndPopupType::LevelFail:
                controller->ShowLevelFailedPopup(std::move(args));
                break;
            case LevelEndPopupType::LevelSuccess:
                controller->ShowLevelSuccessPopup(std::move(args));
                break;
            case LevelEndPopupType::LevelComing:
                controller->ShowNewLevelsComingSoonPopup(std::move(args));
                break;
        }
    };
    // The offer opens from the close callback, so the two popups do not compete for the screen.
    ClosePopup(false, [popups, reopen] {
        if (PopupController* controller = popups.Get()) {
            controller->ShowSubscriptionAdvancedOfferPopup(
                std::make_shared<SubscriptionOfferPopupArgs>(nullptr, nullptr, reopen));
        }
    });
}

void LevelEndPopup::StartNextLevelCountdownCoroutine() {
    // Stopping the old countdown first keeps a second start from running two routines that would
    // both leave.
    StopNextLevelCountdownCoroutine();
    _nextLevelCounterCoroutine = StartRoutine(NextLevelCountdown());
}

void LevelEndPopup::StopNextLevelCountdownCoroutine() {
    if (_nextLevelCounterCoroutine.IsValid()) {
        StopRoutine(_nextLevelCounterCoroutine);
        // The emptied handle makes a repeated stop do nothing.
        _nextLevelCounterCoroutine = {};
    }
}

// With 5 seconds the text shows 5, 4, 3, 2, 1 for a second each, then 0, while the fill grows
// evenly from 0 to 1 over the same time. Both run on real time, so a changed time scale does not
// stretch them.
engine::Routine LevelEndPopup::NextLevelCountdown() {
    if (NextLevelCountdownRectTransform) {
        NextLevelCountdownRectTransform->GetGameObject().SetActive(true);
    }
    if (NextLevelCounterFillImage) {
        NextLevelCounterFillImage->SetFillAmount(0.0f);
        engine::Tweens::FillAmount(*NextLevelCounterFillImage, 1.0f, NextLevelCountdownSeconds)
            .SetEase(engine::Ease::Linear)
            .SetUpdate(engine::TweenClock::Unscaled);
    }
    for (int left = static_cast<int>(NextLevelCountdownSeconds); left > 0; --left) {
        if (NextLevelCountdownText) {
            NextLevelCountdownText->SetText(std::to_string(left));
        }
        co_await engine::WaitForSecondsRealtime(1.0);
    }
    if (NextLevelCountdownText) {
        NextLevelCountdownText->SetText("0");
    }
    // The routine is about to end by itself, so it drops its handle and a later stop finds nothing
    // to stop.
    _nextLevelCounterCoroutine = {};
    LeaveTo(CheckReturnToMainMenuRequirements() ? MenuSceneName : GameplaySceneName, true);
}

}  // namespace quendle
