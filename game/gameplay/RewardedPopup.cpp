/*
 * Runs a timed offer that ends by granting more moves, by giving up or by a detour through the
 * store. ArrangePopup takes the two outcome actions; Start finds the controllers, starts the
 * close-button fade and the expiry, and picks the middle button. Clicks on either offer meet in
 * HandleOffer, and a video reports back through the rewarded and closed events. Two flags keep the
 * paths apart: _rewardedClicked blocks further offer clicks and the expiry, while _finished lets
 * only one ending through.
 */
#include "game/gameplay/RewardedPopup.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/routine/Waits.h"
#include "engine/time/DeviceClock.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ControllerManager.h"
#include "game/meta/popups/NoMovesPopupArgs.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/popups/StorePopupArgs.h"
#include "game/meta/profile/SessionDataController.h"
#include "game/meta/profile/UserController.h"
#include "game/store/AdvertisementController.h"

namespace quendle {
namespace {

constexpr const char* ButtonAnimation = "RewardedButtonAnimation";
constexpr int SecondsPerDay = 86400;

// A missing object counts as hidden.
bool Shown(const engine::ObjectRef<engine::GameObject>& object) {
    return object && object->ActiveSelf();
}

void SetShown(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

int RewardedPopup::LocalDayNumber() {
    const std::int64_t seconds = engine::DeviceClock::Current().LocalNowSeconds().value;
    // Integer division rounds towards zero, so negative times are shifted to round down instead.
    // Second -1 gives (-1 - 86400 + 1) / 86400 = -1; a plain division would give 0 and merge it
    // with the following day.
    return static_cast<int>(seconds >= 0 ? seconds / SecondsPerDay
                                         : (seconds - SecondsPerDay + 1) / SecondsPerDay);
}

void RewardedPopup::ArrangePopup(PopupArgs& popupArgs) {
    // Arguments of another type leave both actions empty and the fail count at 0; GiveUp checks
    // for an empty action.
    if (auto* args = dynamic_cast<NoMovesPopupArgs*>(&popupArgs)) {
        _onGetMoreMoves = args->OnRewardedWatched;
        _onNotGetMoreMoves = args->OnRewardedNotWatched;
        _consecutiveFailAmountInLevel = args->ConsecutiveFailAmountInLevel;
    }
}

void RewardedPopup::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _advertisementController = locator->AdvertisementController;
        _popupController = locator->PopupController;
        _userController = locator->UserController;
        _sessionDataController = locator->SessionDataController;
    }
    if (engine::Button* close = _closeButton.Get()) {
        if (auto* image = close->GetComponent<engine::Image>()) {
            engine::Color color = image->GetColor();
            color.a = 0.0f;
            image->SetColor(color);
        }
        // Transparency alone does not stop clicks, so the button is also made non-interactable
        // until its fade completes.
        close->SetInteractable(false);
    }
    // The fade-in of the close button runs to its end whatever the player clicks; only the
    // expiry stops at a click.
    StartRoutine(CloseButtonFadeIn());
    // Only this handle is kept, because HandleOffer has to stop the expiry.
    _timer = StartRoutine(Expiry());
    if (_rewardedButtonAnimator) {
        _rewardedButtonAnimator->Play(ButtonAnimation);
    }
    // Chosen once. An ad that loads or a balance that changes later does not swap the middle
    // button, so HandleOffer checks both again at the click.
    _videoOffered = ChooseVideoOffer();
    SetShown(MidVideoButton, _videoOffered);
    SetShown(MidGoldButton, !_videoOffered);
    SetShown(InternetWarning, false);
    for (const auto& text : {_midGoldPriceText, _botGoldPriceText}) {
        if (text) {
            text->SetText(std::to_string(_goldPrice));
        }
    }
}

bool RewardedPopup::ChooseVideoOffer() const {
    const AdvertisementController* ads = _advertisementController.Get();
    const UserController* user = _userController.Get();
    if (ads == nullptr || user == nullptr || !ads->IsRewardedVideoLoaded()) {
        return false;
    }
    // The debug value lifts the daily limit only; a loaded ad and too little gold are still
    // required.
    const bool unlimited = _sessionDataController &&
                           _sessionDataController->WarningUnlimitedRewarded() == UnlimitedRewardedDebugValue;
    const bool watchedToday = user->GetRewardedReviveLastWatch() == LocalDayNumber();
    // Were the price 100, a player with 40 gold and no video today would get the video, while one
    // with exactly 100 would get the gold button.
    return (unlimited || !watchedToday) && user->GetGold() < _goldPrice;
}

engine::Routine RewardedPopup::CloseButtonFadeIn() {
    co_await engine::WaitForSeconds(CloseButtonDelaySeconds);
    engine::Button* close = _closeButton.Get();
    auto* image = close != nullptr ? close->GetComponent<engine::Image>() : nullptr;
    // With no image to fade, the button becomes clickable right after the delay, at 2 s instead of
    // 3 s.
    if (image == nullptr) {
        if (close != nullptr) {
            close->SetInteractable(true);
        }
        co_return;
    }
    // The tween holds a reference rather than a raw pointer and looks the button up again when the
    // fade ends.
    const engine::ObjectRef<engine::Button> button = _closeButton;
    engine::Tweens::Fade(*image, 1.0f, CloseButtonFadeSeconds)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([button] {
            if (engine::Button* ready = button.Get()) {
                ready->SetInteractable(true);
            }
        });
}

engine::Routine RewardedPopup::Expiry() {
    co_await engine::WaitForSeconds(CloseButtonDelaySeconds + ExpirySeconds);
    // The routine is about to end, so its handle is cleared and HandleOffer will not try to stop
    // it.
    _timer = {};
    if (_rewardedClicked) {
        co_return;
    }
    if (_canvasGroup) {
        // Input is cut before the give-up action runs, so no offer can be clicked while it is
        // under way.
        _canvasGroup->SetInteractable(false);
    }
    GiveUp();
}

void RewardedPopup::GiveUp() {
    // The give-up runs once, whether it came from the expiry, the close button or a video
    // closed without its reward.
    if (_finished) {
        return;
    }
    // Set before the action is called, so a call back into GiveUp from inside it returns at once.
    _finished = true;
    if (_onNotGetMoreMoves) {
        _onNotGetMoreMoves();
    }
}

void RewardedPopup::OnPopupScaleCompleted() {
    const AdvertisementController* ads = _advertisementController.Get();
    const bool videoReady = ads != nullptr && ads->IsRewardedVideoLoaded();
    // The bottom panel appears only with an offer that can be taken: a shown gold button is
    // enough, but a shown video button also needs a loaded ad.
    if (!BotPanel || !(Shown(BotGoldButton) || (Shown(BotVideoButton) && videoReady))) {
        return;
    }
    BotPanel->GetGameObject().SetActive(true);
    engine::Tweens::AnchorPosY(*BotPanel, 0.0f, BotPanelSlideSeconds).SetEase(engine::Ease::OutQuad);
}

void RewardedPopup::OnPopupHideStarted() {
    if (BotPanel) {
        BotPanel->GetGameObject().SetActive(false);
    }
}

void RewardedPopup::OnRewardedButtonClicked() {
    HandleOffer(Shown(MidVideoButton));
}

void RewardedPopup::OnBotPanelClicked() {
    HandleOffer(Shown(BotVideoButton));
}

// Both panels end up here, with the kind of offer read from whichever button object is active. A
// video waits for the ad events, enough gold is spent at once, and too little gold leads to the
// store.
void RewardedPopup::HandleOffer(bool video) {
    if (_rewardedClicked || _finished) {
        return;
    }
    _rewardedClicked = true;
    PlayClickButtonAudio();
    if (_timer.IsValid()) {
        StopRoutine(_timer);
        _timer = {};
    }
    if (_rewardedButtonAnimator) {
        _rewardedButtonAnimator->SetEnabled(false);
    }
    if (video) {
        AdvertisementController* ads = _advertisementController.Get();
        if (ads == nullptr || !ads->IsRewardedVideoLoaded()) {
            SetShown(InternetWarning, true);
            // Lets the player click again after the warning. The expiry has already been stopped
            // and is not restarted, so the popup now waits for another click or the close button.
            _rewardedClicked = false;
            return;
        }
        // Both handlers are added before the video is shown, so an event raised during that call
        // is not missed.
        _rewardedToken = ads->OnRewardedAdRewarded.Add(this, &RewardedPopup::OnRewaredRewarded);
        _closedToken = ads->OnRewardedAdClosed.Add(this, &RewardedPopup::OnRewaredClosed);
        ads->ShowRewardedVideo(RewardedPlacement);
        return;
    }
    UserController* user = _userController.Get();
    if (user != nullptr && user->GetGold() >= _goldPrice) {
        user->ConsumeGold(_goldPrice);
        // Marked as finished before closing, so a later close click cannot run the give-up action
        // after the gold was spent.
        _finished = true;
        ClosePopup(true, _onGetMoreMoves);
        return;
    }
    // Off to the store; its close brings this offer back with the same actions.
    _finished = true;
    // The lambdas below capture the controller reference and a shared copy of the offer instead of
    // this popup, which is being closed before the store opens. Neither outcome action runs here;
    // both travel on to the reopened offer.
    const engine::ObjectRef<PopupController> popups = _popupController;
    auto offer = std::make_shared<NoMovesPopupArgs>(_onGetMoreMoves, _onNotGetMoreMoves,
                                                    _consecutiveFailAmountInLevel);
    const auto reopen = [popups, offer] {
        if (PopupController* controller = popups.Get()) {
            controller->ShowNoMovesPopup(std::make_shared<NoMovesPopupArgs>(
                offer->OnRewardedWatched, offer->OnRewardedNotWatched, offer->ConsecutiveFailAmountInLevel));
        }
    };
    ClosePopup(false, [popups, reopen] {
        if (PopupController* controller = popups.Get()) {
            controller->ShowStorePopup(
                std::make_shared<StorePopupArgs>(ShowStoreLocations::EndGame, nullptr, nullptr, reopen));
        }
    });
}

void RewardedPopup::OnRewaredRewarded() {
    if (AdvertisementController* ads = _advertisementController.Get()) {
        ads->OnRewardedAdRewarded.Remove(_rewardedToken);
    }
    _rewardedToken = {};
    // Only records the reward; the moves are granted when the ad closes. This event must therefore
    // come before the closed one, which otherwise counts as giving up.
    _rewardedWatched = true;
}

void RewardedPopup::OnRewaredClosed() {
    if (AdvertisementController* ads = _advertisementController.Get()) {
        ads->OnRewardedAdClosed.Remove(_closedToken);
    }
    _closedToken = {};
    if (_rewardedWatched) {
        // The close button still works while a video is pending, so the player may already have
        // given up; the reward then grants nothing.
        if (!_finished) {
            _finished = true;
            ClosePopup(true, _onGetMoreMoves);
        }
        return;
    }
    GiveUp();
}

void RewardedPopup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    GiveUp();
}

int RewardedPopup::GetAppropriateLevel() const {
    const UserController* user = _userController.Get();
    if (user == nullptr) {
        return 0;
    }
    return user->IsUserCompleteAllLevels() ? -100 : user->GetUserLevel();
}

void RewardedPopup::Unsubscribe() {
    if (AdvertisementController* ads = _advertisementController.Get()) {
        ads->OnRewardedAdRewarded.Remove(_rewardedToken);
        ads->OnRewardedAdClosed.Remove(_closedToken);
    }
}

// Removes the handlers of a video still pending, so the ad controller does not call into a
// destroyed popup.
void RewardedPopup::OnDestroy() {
    Unsubscribe();
}

}  // namespace quendle
