/*
 * Runs the offer after a failed level and brings its several endings down to one result. The
 * countdown, a rejected offer and a dismissed rewarded ad lead to EndGame or ContinueGame, and
 * both first pass Finish, which lets only the first caller of a showing through. Setup has to run
 * before the buttons do anything, because _ended starts out true. The countdown keeps its progress
 * in the bar's fill amount, not in a timer of its own.
 */
#include "framework/economy_ui/older_economics/NorvoRetryScreen.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/economy_ui/older_economics/EconomicsFramework.h"
#include "framework/economy_ui/older_economics/GameEconomicsController.h"

namespace NorvoExternals::NorvoGameEconomics {

// The name serves as label text, as the rewarded ad's name and as a value in the closed event, so
// changing a string here changes all three. The views point at string literals and stay valid for
// the whole run.
std::string_view RewardTypeName(RewardType type) {
    switch (type) {
        case RewardType::Revive:
            return "Revive";
        case RewardType::SkipLevel:
            return "SkipLevel";
    }
    return "Unknown";
}

void NorvoRetryScreen::Init() {
    GameEconomicsController* controller = GameEconomicsController::Instance();
    if (_camerasParent != nullptr && controller != nullptr && controller->GameEconomicsParent() != nullptr) {
        _camerasParent->GetTransform().SetParent(&controller->GameEconomicsParent()->GetTransform(), false);
    }
    GetGameObject().SetActive(false);
}

void NorvoRetryScreen::OnDestroy() {
    UnsubscribeAll();
}

// Opens the offer for a level. Listeners of the last showing go first, since their callbacks would
// set flags that now belong to this one.
void NorvoRetryScreen::Setup(int level, RewardType rewardType) {
    UnsubscribeAll();
    _level = level;
    GetGameObject().SetActive(true);
    _rewardType = rewardType;
    const std::string name(RewardTypeName(rewardType));
    if (_rewardedText != nullptr) {
        _rewardedText->SetText(name);
    }
    if (_middleText != nullptr) {
        _middleText->SetText(rewardType == RewardType::Revive      ? "Second\nChance?"
                             : rewardType == RewardType::SkipLevel ? "Pass?"
                                                                   : name);
    }
    // Countdown runs only while the fill is above zero, so a bar left empty by the last showing
    // would end this one immediately.
    if (_durationFGImage != nullptr) {
        _durationFGImage->SetFillAmount(1.0f);
    }
    _rewardGained = false;
    _adFinished = false;
    _waitingForAdDismissal = false;
    _ended = false;
    // A countdown still running from before would drain the same bar alongside the new one and
    // halve the time.
    StopAllRoutines();
    StartRoutine(Countdown());
    _onScreenOpened.Invoke();
    const GameEconomicsController* controller = GameEconomicsController::Instance();
    // The level is reported as failed before the player answers, so a later revive or skip does
    // not hold this report back.
    EconomicsFramework::FinishLevel(false, level, controller != nullptr ? controller->GetTotalCoins() : 0);
    engine::Log::Info("Retry Screen: Starting countdown..");
}

engine::Routine NorvoRetryScreen::Countdown() {
    // Without a bar the offer has nothing to count down on and ends at once.
    while (_durationFGImage != nullptr && _durationFGImage->FillAmount() > 0.0f) {
        // The step is the share of the total time that this frame took: 0.02 seconds of 8 is
        // 0.0025, so the bar empties after about 400 such frames. A total of 0 counts as 1 second,
        // which avoids dividing by zero, and a negative one cannot make the bar grow.
        const float step = static_cast<float>(engine::Time::DeltaTime()) /
                           static_cast<float>(std::max(1, _countDownTotalSeconds));
        _durationFGImage->SetFillAmount(_durationFGImage->FillAmount() - step);
        co_await engine::WaitForEndOfFrame();
    }
    EndGame();
}

// Declining ends the game at once unless an interstitial is ready; then the end waits for that ad
// to finish.
void NorvoRetryScreen::OnRejectButtonClicked() {
    if (_ended) {
        return;
    }
    engine::Log::Info("Retry Screen: Reject offer button clicked");
    EconomicsFramework::Dispatch(norvo::GameEventType::OnRetryRejected);
    norvo::IAdManager* ads = EconomicsFramework::Ads();
    if (ads != nullptr && ads->InterstitialAdReadyToShow()) {
        // The interstitial's finish ends the game; the countdown must not end it first.
        StopAllRoutines();
        // The countdown is already stopped here, so if the ad is refused nothing else would end
        // the showing.
        if (!ShowInterstitialAd()) {
            UnsubscribeAll();
            EndGame();
        }
    } else {
        EndGame();
    }
}

// Subscribes before asking for the ad, so a finish reported during the call is still heard.
// Returns false without an ad manager or when the manager refuses, and leaves the cleanup to the
// caller.
bool NorvoRetryScreen::ShowInterstitialAd() {
    norvo::IAdManager* ads = EconomicsFramework::Ads();
    if (ads == nullptr) {
        return false;
    }
    if (!_interstitialListener.IsValid()) {
        _interstitialListener =
            ads->SubscribeInterstitialAdFinished([this](const std::string&, const std::string&) {
                engine::Log::Info("Result Screen: Finished wathcing interstitial ad");
                OnInterstitialAdWatched();
            });
    }
    return ads->ShowInterstitialAd();
}

void NorvoRetryScreen::OnInterstitialAdWatched() {
    UnsubscribeAll();
    EndGame();
}

// Accepting stops the countdown, so the game cannot end by timeout while the ad plays. The outcome
// is then left to Update.
void NorvoRetryScreen::OnRewardedButtonClicked() {
    if (_ended) {
        return;
    }
    engine::Log::Info("Retry screen: Rewarded ad show..");
    StopAllRoutines();
    EconomicsFramework::SetState(norvo::GameState::AdBreak);
    norvo::IAdManager* ads = EconomicsFramework::Ads();
    // The two rewarded tokens are taken together and cleared together, so testing one covers both.
    if (ads != nullptr && !_rewardedListener.IsValid()) {
        _rewardedListener = ads->SubscribeRewardedAdRewarded([this](const std::string&, const std::string&) {
            _rewardGained = true;
            engine::Log::Info("Retry screen: second chance acquired");
        });
        _finishedListener = ads->SubscribeRewardedAdFinished([this](const std::string&, const std::string&) {
            _adFinished = true;
            engine::Log::Info("Retry screen dismiss second chance");
        });
    }
    if (ads != nullptr) {
        ads->ShowRewardedAd(std::string(RewardTypeName(_rewardType)));
    }
    // A finish that arrived during the call above is not lost: it stays in _adFinished, and Update
    // acts once both flags are set.
    _waitingForAdDismissal = true;
    const GameEconomicsController* controller = GameEconomicsController::Instance();
    // Development mode sets both flags by hand, so the next Update continues the game without
    // waiting for an ad callback.
    if (controller != nullptr && controller->DevelopmentMode()) {
        _rewardGained = true;
        _adFinished = true;
    }
    EconomicsFramework::Dispatch(norvo::GameEventType::OnRetryAccepted);
}

void NorvoRetryScreen::Update() {
    if (_waitingForAdDismissal && _adFinished) {
        // Both flags are cleared before the dismissal is handled, so one ad end is acted on once.
        _waitingForAdDismissal = false;
        _adFinished = false;
        engine::Log::Info("Retry screen: update call on dismiss");
        OnRewardedAdDismissed();
    }
}

// Listeners come off before the decision, so only a reward reported by now counts; without one the
// game ends.
void NorvoRetryScreen::OnRewardedAdDismissed() {
    engine::Log::Info("Retry screen unsubscribe events");
    UnsubscribeAll();
    if (_rewardGained) {
        ContinueGame();
    } else {
        EndGame();
    }
}

// The gate for both endings. If the countdown has run out and EndGame has passed here, a further
// call gets false and raises no second result.
bool NorvoRetryScreen::Finish() {
    if (_ended) {
        return false;
    }
    _ended = true;
    _waitingForAdDismissal = false;
    StopAllRoutines();
    UnsubscribeAll();
    return true;
}

// The state is set before the result is raised, and the controller is asked to close the screen
// last, so result handlers run before that request. EndGame keeps the same order.
void NorvoRetryScreen::ContinueGame() {
    if (!Finish()) {
        return;
    }
    engine::Log::Info("Retry Screen: Continue game");
    EconomicsFramework::SetState(norvo::GameState::CoreGame);
    _retryScreenResulted.Invoke(true, _rewardType);
    if (GameEconomicsController* controller = GameEconomicsController::Instance()) {
        controller->CloseActiveScreen();
    }
}

void NorvoRetryScreen::EndGame() {
    if (!Finish()) {
        return;
    }
    engine::Log::Info("Retry Screen: End game");
    EconomicsFramework::SetState(norvo::GameState::MainMenu);
    _retryScreenResulted.Invoke(false, _rewardType);
    if (GameEconomicsController* controller = GameEconomicsController::Instance()) {
        controller->CloseActiveScreen();
    }
}

// Only hides and reports. It does not set _ended or take listeners off; that is Finish's part.
void NorvoRetryScreen::CloseScreen() {
    GetGameObject().SetActive(false);
    _onScreenClosed.Invoke();
    EconomicsFramework::DispatchExternal({"GEM_Retry_Screen_Closed", "level_id", std::to_string(_level),
                                          "reward_type", std::string(RewardTypeName(_rewardType))});
}

// Tokens are cleared even without an ad manager, because the subscribing methods skip a token that
// still looks valid.
void NorvoRetryScreen::UnsubscribeAll() {
    if (norvo::IAdManager* ads = EconomicsFramework::Ads()) {
        if (_rewardedListener.IsValid()) {
            ads->UnsubscribeRewardedAdRewarded(_rewardedListener);
        }
        if (_finishedListener.IsValid()) {
            ads->UnsubscribeRewardedAdFinished(_finishedListener);
        }
        if (_interstitialListener.IsValid()) {
            ads->UnsubscribeInterstitialAdFinished(_interstitialListener);
        }
    }
    _rewardedListener = {};
    _finishedListener = {};
    _interstitialListener = {};
}

}  // namespace NorvoExternals::NorvoGameEconomics
