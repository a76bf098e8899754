/*
 * Carries one showing of the level result from Setup to the return to the main menu. The rewarded
 * button and the decline button lead by separate paths to CollectReward, which pays the coins and
 * then goes on through ShowInterstitial or straight to ReturnToMainMenu. Ad callbacks capture this
 * screen and are held by three tokens, so a token must be given back before the screen goes away
 * or is set up again. The flags _collected and _rewardMultiplied decide whether and how much is
 * paid, and _showing ties a delayed interstitial wait to the showing that began it.
 */
#include "framework/economy_ui/older_economics/NorvoResultScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "framework/economy_ui/older_economics/EconomicsFramework.h"
#include "framework/economy_ui/older_economics/GameEconomicsController.h"

namespace NorvoExternals::NorvoGameEconomics {
namespace {

// Labels are optional: one that was not assigned is skipped.
void SetText(engine::Text* text, const std::string& value) {
    if (text != nullptr) {
        text->SetText(value);
    }
}

}  // namespace

void NorvoResultScreen::Init() {
    GameEconomicsController* controller = GameEconomicsController::Instance();
    if (_camerasParent != nullptr && controller != nullptr && controller->GameEconomicsParent() != nullptr) {
        _camerasParent->GetTransform().SetParent(&controller->GameEconomicsParent()->GetTransform(), false);
    }
    ShowParts(false);
}

// The ad callbacks hold a plain pointer to this screen, so they have to be taken off before it is
// gone.
void NorvoResultScreen::OnDestroy() {
    UnsubscribeRewarded();
    UnsubscribeFinished();
    UnsubscribeInterstitial();
}

// Init can move the cameras under the controller's parent, so they are switched separately from
// this object.
void NorvoResultScreen::ShowParts(bool shown) {
    if (_camerasParent != nullptr) {
        _camerasParent->SetActive(shown);
    }
    GetGameObject().SetActive(shown);
}

// Starts a fresh showing: fills the labels, resets the per-showing flags and drops old listeners
// before the opened event fires, so its handlers meet a screen that is ready for clicks.
void NorvoResultScreen::Setup(bool success, int levelNo, int levelID) {
    ShowParts(true);
    GameEconomicsController* controller = GameEconomicsController::Instance();
    if (success) {
        _baseReward = GameEconomicsController::GetLevelCoins(levelNo);
    }
    // The balance is read before any payout, so the label does not include this level's coins.
    // With a base reward of 50 the other two labels read "+50" and "150".
    SetText(coinAmountText, std::to_string(controller != nullptr ? controller->GetTotalCoins() : 0));
    SetText(earnAmountText, "+" + std::to_string(_baseReward));
    SetText(multipliedEarnAmountText, std::to_string(_baseReward * Multiplier));
    _rewardMultiplied = false;
    _levelPassed = success;
    _levelNo = levelNo;
    _levelID = levelID;
    _collected = false;
    ++_showing;
    // A wait of the last showing that never ended belongs to it, not to this one.
    UnsubscribeRewarded();
    UnsubscribeFinished();
    UnsubscribeInterstitial();
    _onScreenOpened.Invoke();
}

void NorvoResultScreen::OnRewardedButtonClicked() {
    if (_collected) {
        return;
    }
    norvo::IAdManager* ads = EconomicsFramework::Ads();
    // A second tap while an ad is pending finds valid tokens and keeps the first pair of
    // listeners, so one ad end does not call back twice.
    if (ads != nullptr && !_rewardedListener.IsValid() && !_finishedListener.IsValid()) {
        _rewardedListener = ads->SubscribeRewardedAdRewarded(
            [this](const std::string&, const std::string&) { OnRewardedAdWatched(); });
        _finishedListener = ads->SubscribeRewardedAdFinished(
            [this](const std::string&, const std::string&) { OnRewardedAdFinished(); });
    }
    const GameEconomicsController* controller = GameEconomicsController::Instance();
    // Development mode plays both callbacks at once, in the order reward then finish. The order
    // matters: the finish collects, and a reward noted after it would no longer count.
    if (controller != nullptr && controller->DevelopmentMode()) {
        OnRewardedAdWatched();
        OnRewardedAdFinished();
    }
    if (ads != nullptr) {
        ads->ShowRewardedAd("ExtraCoin");
    }
    engine::Log::Info("Result Screen: Show Rewarded Ad");
    EconomicsFramework::Dispatch(norvo::GameEventType::OnRewardMultiplyAccepted);
}

// Only notes that the reward was earned. The coins are paid when the finish arrives, through
// CollectReward.
void NorvoResultScreen::OnRewardedAdWatched() {
    engine::Log::Info("Result Screen: Rewarded Ad watched");
    UnsubscribeRewarded();
    if (!_collected) {
        _rewardMultiplied = true;
    }
}

// The finish is what collects, with or without an earned reward: an ad closed early still pays the
// plain base amount.
void NorvoResultScreen::OnRewardedAdFinished() {
    engine::Log::Info("Result Screen: Rewarded Ad dismissed");
    UnsubscribeFinished();
    if (!_rewardMultiplied) {
        UnsubscribeRewarded();
    }
    CollectReward();
}

void NorvoResultScreen::OnRejectOfferButtonClicked() {
    if (_collected) {
        return;
    }
    EconomicsFramework::Dispatch(norvo::GameEventType::OnRewardMultiplyRejected);
    CollectReward();
}

// The single place where coins are paid. A failed level pays nothing here but still goes on to the
// interstitial step and the menu.
void NorvoResultScreen::CollectReward() {
    if (_collected) {
        return;
    }
    // Set before the payout and the calls that follow, so a click or ad callback arriving during
    // them returns at the check above.
    _collected = true;
    // A rewarded ad still pending when the offer was declined pays nothing more.
    UnsubscribeRewarded();
    UnsubscribeFinished();
    GameEconomicsController* controller = GameEconomicsController::Instance();
    if (_levelPassed && controller != nullptr) {
        // With a base reward of 50 this adds 150 after a watched ad and 50 otherwise.
        controller->AddCoins(_rewardMultiplied ? _baseReward * Multiplier : _baseReward);
    }
    if (handleInterstitialAds) {
        ShowInterstitial(_rewardMultiplied);
    } else {
        ReturnToMainMenu();
    }
}

// Leads to ReturnToMainMenu at once when a rewarded ad was watched or no interstitial can be
// shown; otherwise the return waits for the interstitial to finish.
void NorvoResultScreen::ShowInterstitial(bool rewardedWatched) {
    if (rewardedWatched) {
        ReturnToMainMenu();
        return;
    }
    norvo::IAdManager* ads = EconomicsFramework::Ads();
    if (ads != nullptr) {
        _interstitialListener =
            ads->SubscribeInterstitialAdFinished([this](const std::string&, const std::string&) {
                _interstitialCompleted = true;
                engine::Log::Info("Result Screen: Finished wathcing interstitial ad");
            });
    }
    norvo::NorvoGameManager* host = EconomicsFramework::Host();
    // The host is tested before the ad is requested: without it nothing could wait for the ad's
    // end, and the screen would stay open behind it. A refused ad also takes the listener off
    // again.
    if (ads == nullptr || host == nullptr || !ads->ShowInterstitialAd()) {
        engine::Log::Info("Result Screen: Skip Interstitial ad showing");
        UnsubscribeInterstitial();
        ReturnToMainMenu();
        return;
    }
    _interstitialCompleted = false;
    const GameEconomicsController* controller = GameEconomicsController::Instance();
    if (controller != nullptr && controller->DevelopmentMode()) {
        OnInterstitialAdWatched();
    } else {
        // On the host, so the wait goes on while the add-on's screens are hidden.
        engine::Log::Info("Waiting for interstitial dismiss.");
        const engine::ObjectRef<NorvoResultScreen> self(this);
        const int showing = _showing;
        // The wait also ends when the screen is gone or has been set up again, and the action
        // repeats that test so it acts for its own showing only. If showing 1 waits and Setup
        // raises the counter to 2, the condition turns true and the action returns without
        // touching showing 2.
        host->DoAfter(
            [self, showing] { return !self || self->_showing != showing || self->_interstitialCompleted; },
            [self, showing] {
                if (!self || self->_showing != showing) {
                    return;
                }
                engine::Log::Info("Interstitial Ad Finished.");
                self->_interstitialCompleted = false;
                self->OnInterstitialAdWatched();
            });
    }
    engine::Log::Info("Result Screen: Show Interstitial ad");
}

void NorvoResultScreen::OnInterstitialAdWatched() {
    UnsubscribeInterstitial();
    ReturnToMainMenu();
}

// Reads the balance after CollectReward has made its payout, then reports the level, changes the
// state and raises the result before asking the controller to close the active screen. Without a
// controller the balance is reported as 0.
void NorvoResultScreen::ReturnToMainMenu() {
    engine::Log::Info(_levelPassed ? "Result Screen: Level Passed" : "Result Screen: Level Failed");
    GameEconomicsController* controller = GameEconomicsController::Instance();
    const int balance = controller != nullptr ? controller->GetTotalCoins() : 0;
    EconomicsFramework::FinishLevel(_levelPassed, _levelID, balance);
    engine::Log::Info("Result Screen: Going back to main menu");
    EconomicsFramework::SetState(norvo::GameState::MainMenu);
    _resultScreenResulted.Invoke(_rewardMultiplied, _levelID, balance);
    if (controller != nullptr) {
        controller->CloseActiveScreen();
    }
}

// Hides the screen before the closed event, so handlers run with it already off. The external
// event is a name followed by key and value strings, such as "base_reward" and "50".
void NorvoResultScreen::CloseScreen() {
    ShowParts(false);
    _onScreenClosed.Invoke();
    EconomicsFramework::DispatchExternal({"GEM_Result_Screen_Closed", "level_id", std::to_string(_levelID),
                                          "base_reward", std::to_string(_baseReward), "multiplier",
                                          std::to_string(Multiplier)});
}

// The token is reset even when there is no ad manager. OnRewardedButtonClicked subscribes only
// while both rewarded tokens are invalid, so a stale one would block the next showing's listeners.
void NorvoResultScreen::UnsubscribeRewarded() {
    if (norvo::IAdManager* ads = EconomicsFramework::Ads(); ads != nullptr && _rewardedListener.IsValid()) {
        ads->UnsubscribeRewardedAdRewarded(_rewardedListener);
    }
    _rewardedListener = {};
}

void NorvoResultScreen::UnsubscribeFinished() {
    if (norvo::IAdManager* ads = EconomicsFramework::Ads(); ads != nullptr && _finishedListener.IsValid()) {
        ads->UnsubscribeRewardedAdFinished(_finishedListener);
    }
    _finishedListener = {};
}

void NorvoResultScreen::UnsubscribeInterstitial() {
    if (norvo::IAdManager* ads = EconomicsFramework::Ads();
        ads != nullptr && _interstitialListener.IsValid()) {
        ads->UnsubscribeInterstitialAdFinished(_interstitialListener);
    }
    _interstitialListener = {};
}

}  // namespace NorvoExternals::NorvoGameEconomics
