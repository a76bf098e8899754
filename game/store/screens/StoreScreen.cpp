/*
 * Drives what the two store popups have in common. Awake collects the controllers and subscribes
 * to gold and purchase events, ArrangePopup records where the store was opened from, and Start
 * uses that record to choose the slots, so it has to run after ArrangePopup. Buying and claiming
 * both raise the spinner, which also blocks input, and the end of the operation lowers it unless
 * the popup is closing. The shown gold is a separate count that climbs as coins arrive. _closing
 * lets a single exit through, whichever button starts it.
 */
#include "game/store/screens/StoreScreen.h"

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPools.h"
#include "engine/random/Random.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ControllerManager.h"
#include "game/gameplay/RewardedPopup.h"
#include "game/meta/popups/MessagePopupArgs.h"
#include "game/meta/popups/NoMovesPopupArgs.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/popups/StorePopupArgs.h"
#include "game/meta/popups/SubscriptionOfferPopupArgs.h"
#include "game/meta/profile/NetworkController.h"
#include "game/meta/profile/SessionDataController.h"
#include "game/meta/profile/SyncController.h"
#include "game/meta/profile/TimeController.h"
#include "game/meta/profile/UserController.h"
#include "game/store/AdvertisementController.h"
#include "game/store/FreeGoldController.h"

namespace quendle {
namespace {

constexpr double FirstCoinDelaySeconds = 0.1;
constexpr float BadgeHideSeconds = 0.25f;

bool IsMenuLocation(ShowStoreLocations location) {
    return location == ShowStoreLocations::MainMenu || location == ShowStoreLocations::LifeMainMenu;
}

}  // namespace

void StoreScreen::ArrangePopup(PopupArgs& popupArgs) {
    // Laid out at once, so that its buttons are where they are drawn from the first frame on.
    LayOut();
    _onClose = popupArgs.OnPopupClose;
    auto* args = dynamic_cast<StorePopupArgs*>(&popupArgs);
    // Without store arguments the location stays MainMenu and no offer is kept, so Start treats
    // the popup as opened from the menu.
    if (args == nullptr) {
        return;
    }
    _showStoreLocation = args->ShowStoreLocation;
    if (const RewardedPopup* offer = args->RewardedPopup.Get()) {
        _rewardedPopup = NoMovesOffer{offer->OnGetMoreMoves(), offer->OnNotGetMoreMoves(),
                                      offer->ConsecutiveFailAmountInLevel()};
    }
}

void StoreScreen::LayOut() {
    engine::Canvas::ForceUpdateCanvases(GetWorld());
}

void StoreScreen::Awake() {
    // Popups are made long after the controllers, so the peers are there already; a click in
    // the frame the page appears, before its start, finds them and its outcome finds the page
    // listening.
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _popupController = locator->PopupController;
        _purchaseController = locator->PurchaseController;
        _advertisementController = locator->AdvertisementController;
        _networkController = locator->NetworkController;
        _syncController = locator->SyncController;
        _sessionDataController = locator->SessionDataController;
        _freeGoldController = locator->FreeGoldController;
    }
    if (UserController* profile = _userController.Get()) {
        _goldToken = profile->OnGoldUpdated.Add(this, &StoreScreen::OnGoldUpdated);
    }
    if (PurchaseController* purchases = _purchaseController.Get()) {
        _initializedToken = purchases->OnPurchaseInitialized.Add(this, &StoreScreen::RefreshPrices);
        // The outcome is not matched against what Buy asked for: each success or failure lowers
        // the spinner. The lambdas hold a plain this, which is why OnDestroy removes their tokens.
        _succeedToken = purchases->OnPurchaseItemSucceed.Add([this](ProductTypes product, const std::string&,
                                                                    const std::string&, const std::string&,
                                                                    const std::string&, double, bool) {
            SetSpinner(false);
            OnPurchaseSucceeded(product);
        });
        _failedToken = purchases->OnPurchaseItemFailed.Add([this](StoreFailureReason) { SetSpinner(false); });
    }
}

void StoreScreen::Start() {
    const UserController* user = _userController.Get();
    const bool handedOver = _rewardedPopup.has_value();
    const bool menu = IsMenuLocation(_showStoreLocation);
    const bool member = user != nullptr && user->GetSubscriptionType() != SubscriptionTypes::None;
    // Examples as (hideMembership, hideFreeGold): a non-member in MainMenu gives (false, false), a
    // member there (true, false), EndGame (true, true), and a store opened from a no-moves offer
    // (true, true) at any location.
    ArrangeSlots(handedOver || member || !menu, handedOver || !menu);

    // The base that FlyCoins adds to; from here on the profile's total is not read again.
    _goldAmount = user != nullptr ? user->GetGold() : 0;
    if (_goldText) {
        _goldText->SetText(std::to_string(_goldAmount));
    }
    RefreshPrices();
    // ArrangeSlots must have run by now, since an inactive slot gets neither a countdown nor a
    // badge.
    if (_freeGoldItem && _freeGoldItem->ActiveSelf()) {
        SetUpFreeGold();
    }
}

void StoreScreen::OnDestroy() {
    if (UserController* user = _userController.Get()) {
        user->OnGoldUpdated.Remove(_goldToken);
    }
    if (PurchaseController* purchases = _purchaseController.Get()) {
        purchases->OnPurchaseInitialized.Remove(_initializedToken);
        purchases->OnPurchaseItemSucceed.Remove(_succeedToken);
        purchases->OnPurchaseItemFailed.Remove(_failedToken);
    }
    if (FreeGoldController* freeGold = _freeGoldController.Get()) {
        // A claim can still be unanswered when the popup goes; this keeps its answer from reaching
        // a destroyed screen.
        freeGold->OnFreeGoldClaimed.Remove(_freeGoldToken);
    }
}

void StoreScreen::RefreshPrices() {
    // Called from Start and again when the store reports itself initialized, so it does not matter
    // which comes first; until then the labels keep their scene text.
    const PurchaseController* purchases = _purchaseController.Get();
    if (purchases == nullptr || !purchases->IsInitialized()) {
        return;
    }
    const auto& products = Products();
    for (std::size_t i = 0; i < products.size() && i < _goldPriceTextList.size(); ++i) {
        if (engine::Text* label = _goldPriceTextList[i].Get()) {
            label->SetText(purchases->GetProductPriceString(products[i].second));
        }
    }
}

void StoreScreen::Buy(ProductTypes product) {
    PlayClickButtonAudio();
    // Raised before the purchase starts: an outcome reported inside BuyProduct would otherwise be
    // followed by a spinner that nothing lowers.
    SetSpinner(true);
    if (PurchaseController* purchases = _purchaseController.Get()) {
        purchases->BuyProduct(product);
    } else {
        SetSpinner(false);
    }
}

void StoreScreen::SetSpinner(bool shown) {
    if (engine::GameObject* spinner = _preloader.Get()) {
        spinner->SetActive(shown);
    }
    // Independent of the spinner object: input is blocked even if _preloader is not set, as long
    // as the group sits on this object.
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        group->SetInteractable(!shown);
    }
}

bool StoreScreen::IsSpinnerShown() const {
    const engine::GameObject* spinner = _preloader.Get();
    return spinner != nullptr && spinner->ActiveSelf();
}

void StoreScreen::OnGoldUpdated(int change) {
    const GoldLook look = Look();
    StartRoutine(FlyCoins(change / CoinFlight::CoinCount));
    CoinFlight::PlayLabel({_amountText ? _amountText->GetComponent<engine::RectTransform>() : nullptr,
                           _amountText.Get(), look.labelRise, false, engine::Ease::InCubic},
                          change, engine::TweenClock::Unscaled);
}

engine::Routine StoreScreen::FlyCoins(int coinValue) {
    co_await engine::WaitForSecondsRealtime(FirstCoinDelaySeconds);
    const GoldLook look = Look();
    // A coin may land after the screen is gone, so the callback goes through a checked reference
    // and then does nothing.
    const engine::ObjectRef<StoreScreen> self(this);
    const auto arrived = [self, coinValue] {
        if (StoreScreen* screen = self.Get()) {
            screen->_goldAmount += coinValue;
            if (screen->_goldText) {
                screen->_goldText->SetText(TimeController::GetNumberText(screen->_goldAmount));
            }
        }
    };
    for (int i = 0; i < CoinFlight::CoinCount; ++i) {
        engine::ObjectPools* pools = engine::ObjectPools::Current();
        engine::GameObject* coin = nullptr;
        if (pools != nullptr && _coinParent && _goldIcon && !_coinTemplate.empty()) {
            // A random point in a square around the coin layer's origin, in local units: a spread
            // of 50 gives -50 to 50 on both axes.
            const engine::Vector3 start{engine::Random::Range(-look.coinSpread, look.coinSpread),
                                        engine::Random::Range(-look.coinSpread, look.coinSpread), 0.0f};
            coin = pools->SpawnLocal(_coinTemplate, &_coinParent->GetTransform(), start);
        }
        if (coin != nullptr) {
            CoinFlight::Launch(*coin, look.growth, *_goldIcon, engine::TweenClock::Unscaled, arrived);
        } else {
            // Without a coin to show, the counter still climbs.
            arrived();
        }
        co_await engine::WaitForSecondsRealtime(CoinFlight::CoinGapSeconds);
    }
    co_await engine::WaitForSecondsRealtime(CoinFlight::AfterLastCoinSeconds);
}

void StoreScreen::SetUpFreeGold() {
    _freeGoldTimer = {};
    const FreeGoldController* freeGold = _freeGoldController.Get();
    // A missing controller takes the countdown path, which leaves the button off.
    if (freeGold != nullptr && freeGold->IsFreeGoldClaimable()) {
        SetFreeGoldButton(true);
        RefreshFreeGold();
        if (_freeGoldWarning && IsWarningRequired()) {
            // OnFreeGoldClaimed shrinks the badge to zero, so full size is restored before it is
            // shown again.
            _freeGoldWarning->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
            _freeGoldWarning->GetGameObject().SetActive(true);
        }
        return;
    }
    SetFreeGoldButton(false);
    RefreshFreeGold();
    if (!_freeGoldTimer.IsValid()) {
        _freeGoldTimer = StartRoutine(FreeGoldTimer());
    }
}

void StoreScreen::SetFreeGoldButton(bool claimable) {
    // Exactly one of countdown and claim label is active, and the button reacts only together with
    // the claim label.
    if (_freeGoldCountdownText) {
        _freeGoldCountdownText->GetGameObject().SetActive(!claimable);
    }
    if (engine::GameObject* claim = _freeGoldClaimText.Get()) {
        claim->SetActive(claimable);
    }
    if (_freeGoldButton) {
        _freeGoldButton->SetInteractable(claimable);
    }
}

void StoreScreen::RefreshFreeGold() {
    const FreeGoldController* freeGold = _freeGoldController.Get();
    if (freeGold == nullptr) {
        return;
    }
    if (freeGold->IsFreeGoldClaimable()) {
        if (_freeGoldTimer.IsValid()) {
            // The call can come from inside FreeGoldTimer, in which case this ends the very
            // routine that is running; the handle is cleared with it.
            StopRoutine(_freeGoldTimer);
            _freeGoldTimer = {};
        }
        SetFreeGoldButton(true);
        return;
    }
    if (_freeGoldCountdownText) {
        _freeGoldCountdownText->SetText(TimeController::GetPrettyTimeTextAlternate(
            freeGold->GetRemainingTimestampToNextFreeGold(), true));
    }
}

engine::Routine StoreScreen::FreeGoldTimer() {
    const double now = engine::Time::RealtimeSinceStartup();
    co_await engine::WaitForSecondsRealtime(now - std::floor(now));
    // No exit of its own: RefreshFreeGold stops the routine once the gold can be claimed.
    while (true) {
        RefreshFreeGold();
        co_await engine::WaitForSecondsRealtime(1.0);
    }
}

bool StoreScreen::IsWarningRequired() const {
    const UserController* user = _userController.Get();
    const SessionDataController* session = _sessionDataController.Get();
    // A first session with no main menu shown yet (count 1, amount 0) gives false; a second
    // session or one menu showing is enough for true.
    return (user != nullptr && user->GetSessionCount() > 1) ||
           (session != nullptr && session->MainMenuShowAmount() > 0);
}

void StoreScreen::OnFreeGoldButtonClicked() {
    if (_closing) {
        return;
    }
    PlayClickButtonAudio();
    SetSpinner(true);
    const NetworkController* network = _networkController.Get();
    if (network == nullptr || !network->IsNetworkConnected()) {
        // Set before closing starts, so that neither a second tap nor another button can begin a
        // second close; the spinner stays up on this path.
        _closing = true;
        const engine::ObjectRef<PopupController> popups = _popupController;
        ClosePopup(false, [popups] {
            if (PopupController* controller = popups.Get()) {
                controller->ShowMessagePopup(std::make_shared<MessagePopupArgs>("No Internet!"));
            }
        });
        return;
    }
    SyncController* sync = _syncController.Get();
    // Gold is claimed only from a synced profile; a missing sync controller counts as synced.
    if (sync == nullptr || sync->IsUserFullySynced()) {
        ClaimFreeGold();
        return;
    }
    const engine::ObjectRef<StoreScreen> self(this);
    // Only the first callback goes on to the claim; the second just lowers the spinner, so the
    // player can try again.
    sync->SyncNow(
        [self] {
            if (StoreScreen* screen = self.Get()) {
                screen->ClaimFreeGold();
            }
        },
        [self] {
            if (StoreScreen* screen = self.Get()) {
                screen->SetSpinner(false);
            }
        });
}

void StoreScreen::ClaimFreeGold() {
    FreeGoldController* freeGold = _freeGoldController.Get();
    // Checked again, as a sync may have run since the click and the state can have changed.
    if (freeGold == nullptr || !freeGold->IsFreeGoldClaimable()) {
        // No claim is sent, so no answer comes: the page must not wait for one.
        SetSpinner(false);
        SetUpFreeGold();
        return;
    }
    // Removing the old token first keeps one subscription at most, and subscribing before the
    // claim catches an answer given inside the call.
    freeGold->OnFreeGoldClaimed.Remove(_freeGoldToken);
    _freeGoldToken = freeGold->OnFreeGoldClaimed.Add(this, &StoreScreen::OnFreeGoldClaimed);
    freeGold->ClaimFreeGold();
}

void StoreScreen::OnFreeGoldClaimed(bool success) {
    if (FreeGoldController* freeGold = _freeGoldController.Get()) {
        freeGold->OnFreeGoldClaimed.Remove(_freeGoldToken);
    }
    _freeGoldToken = {};
    if (success && _freeGoldWarning) {
        // The tween outlives this call and maybe the screen, so its end works on a checked
        // reference to the badge alone.
        const engine::ObjectRef<engine::GameObject> badge(&_freeGoldWarning->GetGameObject());
        engine::Tweens::Scale(_freeGoldWarning->GetTransform(), 0.0f, BadgeHideSeconds)
            .SetEase(engine::Ease::OutQuad)
            .SetUpdate(engine::TweenClock::Unscaled)
            .OnComplete([badge] {
                if (engine::GameObject* object = badge.Get()) {
                    object->SetActive(false);
                }
            });
    }
    SetSpinner(false);
    // Reads the controller's state again after success and failure alike, so the slot shows the
    // countdown or the claim button as the controller says.
    SetUpFreeGold();
}

void StoreScreen::OnSubscriptionButtonClicked() {
    if (_closing) {
        return;
    }
    _closing = true;
    PlayClickButtonAudio();
    const engine::ObjectRef<PopupController> popups = _popupController;
    ClosePopup(false, [popups] {
        if (PopupController* controller = popups.Get()) {
            controller->ShowSubscriptionAdvancedOfferPopup(
                std::make_shared<SubscriptionOfferPopupArgs>(nullptr));
        }
    });
}

void StoreScreen::OnCloseButtonClicked() {
    if (_closing) {
        return;
    }
    _closing = true;
    PlayClickButtonAudio();
    if (!_rewardedPopup) {
        // Only this path hands over the opener's action; the other exits replace it with a popup
        // of their own.
        ClosePopup(true, _onClose);
        return;
    }
    const engine::ObjectRef<PopupController> popups = _popupController;
    // The offer is copied into the callback, because it has to outlast the screen that holds it.
    ClosePopup(false, [popups, offer = *_rewardedPopup] {
        if (PopupController* controller = popups.Get()) {
            controller->ShowNoMovesPopup(std::make_shared<NoMovesPopupArgs>(
                offer.onGetMoreMoves, offer.onNotGetMoreMoves, offer.consecutiveFailAmountInLevel));
        }
    });
}

}  // namespace quendle
