/*
 * Runs the popup that offers lives for an ad or for gold. Awake looks up the controllers, fills
 * the texts and starts two one-second loops, one for the lives and one for the ad button;
 * ArrangePopup supplies the place it was opened from and the action to run on closing. The
 * self-closing refresh, the close button, the ad payout and the gold purchase all end in
 * CloseOnce, which the _closing flag limits to a single run. The trip to the store sets that flag
 * itself and hands the close action on instead of running it.
 */
#include "game/meta/lives/LifePopup.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/sprite/Color.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ControllerManager.h"
#include "game/core/PendingCalls.h"
#include "game/meta/lives/LifeBarUI.h"
#include "game/meta/lives/LifeController.h"
#include "game/meta/popups/LifePopupArgs.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/popups/StorePopupArgs.h"
#include "game/meta/profile/TimeController.h"
#include "game/meta/profile/UserController.h"
#include "game/records/GameConstants.h"
#include "game/store/AdvertisementController.h"

namespace quendle {
namespace {

// Used when the gold offer is hidden. Against the heights of 1720 and 1716 in the template,
// background and shadow both lose 440 units, so the shadow stays 4 units shorter.
constexpr engine::Vector2 BackgroundWithoutGoldOffer{1890.0f, 1280.0f};
constexpr engine::Vector2 ShadowWithoutGoldOffer{1889.7f, 1276.0f};
const engine::Color AdReadyColor = engine::Color::FromBytes(255, 255, 255, 255);
const engine::Color AdWaitingColor = engine::Color::FromBytes(255, 255, 255, 160);

void SetText(const engine::ObjectRef<engine::Text>& text, const std::string& value) {
    if (engine::Text* label = text.Get()) {
        label->SetText(value);
    }
}

void SetShown(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* part = object.Get()) {
        part->SetActive(shown);
    }
}

bool OpenedFromTheMenu(ShowLifePopupLocations location) {
    return location == ShowLifePopupLocations::MainMenu || location == ShowLifePopupLocations::StartGame;
}

}  // namespace

void LifePopup::Awake() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _popupController = locator->PopupController;
        _lifeController = locator->LifeController;
        _timeController = locator->TimeController;
        _advertisementController = locator->AdvertisementController;
    }
    _maxLife = GameConstants::MAX_LIFE;
    // The label on the gold button and the later charge both read this field, so the shown price
    // and the paid price agree.
    _requiredGoldAmount = GameConstants::FULL_LIFE_PRICE;
    const LifeController* lives = _lifeController.Get();
    // A missing LifeController takes the other branch, so the gold offer appears only when the
    // lives are known to be empty.
    if (lives != nullptr && lives->IsLifeEmpty()) {
        SetText(_headerText, NoLivesHeader);
        SetText(_lifeGetWithGoldEarnAmountText, "+" + std::to_string(_maxLife));
        SetText(_lifeGetWithGoldAmountText, std::to_string(_requiredGoldAmount));
    } else {
        SetText(_headerText, MoreLivesHeader);
        SetShown(_lifeGetWithGold, false);
        if (engine::RectTransform* background = _backgroundTransform.Get()) {
            background->SetSizeDelta(BackgroundWithoutGoldOffer);
        }
        if (engine::RectTransform* shadow = _shadowTransform.Get()) {
            shadow->SetSizeDelta(ShadowWithoutGoldOffer);
        }
    }
    // The record is not arranged yet: the first refresh only fills the texts.
    ShowTexts();
    if (AdvertisementController* ads = _advertisementController.Get()) {
        // Both handlers are bound to this object, so the tokens are kept for OnDestroy to remove
        // them by.
        _rewardedToken = ads->OnRewardedAdRewarded.Add(this, &LifePopup::OnRewardedAdRewarded);
        _closedToken = ads->OnRewardedAdClosed.Add(this, &LifePopup::OnRewardedAdClosed);
    }
    StartRoutine(LifeCheck());
    StartRoutine(AdCheck());
}

void LifePopup::OnDestroy() {
    if (AdvertisementController* ads = _advertisementController.Get()) {
        ads->OnRewardedAdRewarded.Remove(_rewardedToken);
        ads->OnRewardedAdClosed.Remove(_closedToken);
    }
}

void LifePopup::ArrangePopup(PopupArgs& popupArgs) {
    if (auto* args = dynamic_cast<LifePopupArgs*>(&popupArgs)) {
        _showLifePopupLocation = args->ShowLifePopupLocation;
        _onClose = args->OnPopupClose;
    }
    // Set even for arguments of another type; the popup then keeps MainMenu and an empty close
    // action. Until this is set UpdateLifeVariables does not close the popup, because the place it
    // was opened from decides when it may.
    _arranged = true;
}

engine::Routine LifePopup::LifeCheck() {
    const double now = engine::Time::RealtimeSinceStartup();
    co_await engine::WaitForSecondsRealtime(now - std::floor(now));
    while (true) {
        UpdateLifeVariables();
        co_await engine::WaitForSecondsRealtime(1.0);
    }
}

void LifePopup::ShowTexts() {
    const LifeController* lives = _lifeController.Get();
    if (lives == nullptr) {
        return;
    }
    SetText(_lifeAmountText, std::to_string(lives->GetCurrentLife()));
    const int next = lives->CalculateTimestampToNextLife();
    SetText(_lifeDescText, TimeController::GetPrettyTimeTextAlternate(
                               next == 0 ? LifeBarUI::DefaultNextLifeSeconds : next, true));
}

void LifePopup::UpdateLifeVariables() {
    ShowTexts();
    const LifeController* lives = _lifeController.Get();
    if (lives == nullptr || !_arranged) {
        return;
    }
    const bool fromLevel = _showLifePopupLocation == ShowLifePopupLocations::InGame ||
                           _showLifePopupLocation == ShowLifePopupLocations::EndGame;
    // When the lives rise from 0 to 1, a popup from InGame or EndGame closes here, while one from
    // MainMenu or StartGame stays until they are full.
    if (lives->IsLifeFull() || (fromLevel && !lives->IsLifeEmpty())) {
        CloseOnce();
    }
}

void LifePopup::CloseOnce() {
    if (_closing) {
        return;
    }
    // Set before ClosePopup, so a refresh or a click that arrives while the popup is closing
    // cannot hand over _onClose a second time.
    _closing = true;
    ClosePopup(true, _onClose);
}

engine::Routine LifePopup::AdCheck() {
    while (true) {
        UpdateAdButton();
        co_await engine::WaitForSecondsRealtime(1.0);
    }
}

void LifePopup::UpdateAdButton() {
    const AdvertisementController* ads = _advertisementController.Get();
    // Without an ad controller the popup behaves as if no ad were loaded: button off, preloader
    // shown.
    const bool loaded = ads != nullptr && ads->IsRewardedVideoLoaded();
    if (engine::Button* button = _lifeGetWithAdButton.Get()) {
        button->SetInteractable(loaded);
    }
    if (engine::Image* icon = _rewardedImage.Get()) {
        icon->SetColor(loaded ? AdReadyColor : AdWaitingColor);
        icon->GetGameObject().SetActive(loaded);
    }
    SetShown(_preloader, !loaded);
}

void LifePopup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    CloseOnce();
}

void LifePopup::Close() {
    CloseOnce();
}

void LifePopup::OnGetWithAdButtonClicked() {
    PlayClickButtonAudio();
    AdvertisementController* ads = _advertisementController.Get();
    if (ads == nullptr) {
        SkipAbsentControllerCall("LifePopup", "AdvertisementController.ShowRewardedVideo(Life)");
        return;
    }
    // The button's state is refreshed once a second, so it can still be enabled for an ad that is
    // no longer loaded.
    if (!ads->IsRewardedVideoLoaded()) {
        return;
    }
    // Cleared before the ad is shown, so a reward noted for an earlier ad cannot pay for this one.
    _rewardedWatched = false;
    ads->ShowRewardedVideo(RewardedPlacement);
}

// Just notes the reward; OnRewardedAdClosed grants the life, so the reward has to be reported
// before the close.
void LifePopup::OnRewardedAdRewarded() {
    _rewardedWatched = true;
}

void LifePopup::OnRewardedAdClosed() {
    if (!_rewardedWatched) {
        return;
    }
    if (LifeController* lives = _lifeController.Get()) {
        lives->EarnLife(1);
    }
    CloseOnce();
}

void LifePopup::OnGetWithGoldButtonClicked() {
    PlayClickButtonAudio();
    UserController* user = _userController.Get();
    LifeController* lives = _lifeController.Get();
    // _closing turns away a second click during the closing, which would otherwise charge the gold
    // again.
    if (user == nullptr || lives == nullptr || _closing) {
        return;
    }
    // Having exactly the price is enough: at 125, 125 gold leaves 0 and 300 leaves 175.
    if (user->GetGold() >= _requiredGoldAmount) {
        lives->FullLife();
        user->ConsumeGold(_requiredGoldAmount);
        CloseOnce();
        return;
    }
    // Off to the store; its close brings this offer back, unless from the menu the lives have
    // meanwhile been filled another way.
    const ShowLifePopupLocations location = _showLifePopupLocation;
    const std::function<void()> onClose = _onClose;
    const engine::ObjectRef<PopupController> popups = _popupController;
    const engine::ObjectRef<LifeController> livesRef = _lifeController;
    // Runs when the store closes and this popup may be gone, so it captures copies and not `this`.
    // From a level the offer returns even with a life back; its own refresh then closes it and
    // runs onClose.
    const auto reopen = [location, onClose, popups, livesRef] {
        const LifeController* now = livesRef.Get();
        if (OpenedFromTheMenu(location) && now != nullptr && (now->IsLifeFull() || now->IsLifeInfinite())) {
            return;
        }
        if (PopupController* controller = popups.Get()) {
            controller->ShowLifePopup(std::make_shared<LifePopupArgs>(location, nullptr, onClose));
        }
    };
    const ShowStoreLocations storeLocation =
        OpenedFromTheMenu(location) ? ShowStoreLocations::LifeMainMenu : ShowStoreLocations::LifeInGame;
    // CloseOnce would run _onClose now. Here the close leads to the store instead, and the action
    // travels on inside reopen.
    _closing = true;
    ClosePopup(false, [popups, storeLocation, reopen] {
        if (PopupController* controller = popups.Get()) {
            controller->ShowStorePopup(
                std::make_shared<StorePopupArgs>(storeLocation, nullptr, nullptr, reopen));
        }
    });
}

}  // namespace quendle
