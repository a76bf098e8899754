/*
 * Runs the end of a level from showing the score to handing the game back to the main menu. Show
 * resets the previous round's state and picks the buttons; a reject, a skip, the auto-close or the
 * end of a rewarded ad then leads to Collect, AfterCollect and ReturnToMainMenu, in that order.
 * _collected is the gate these paths share. Ad results arrive through listeners whose tokens are
 * kept in fields, so that each can be removed once it has served.
 */
#include "framework/economy_ui/ui/UIResultScreen.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/sprite/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Display.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/CurrencyData.h"
#include "framework/core/IntegrationEvents.h"
#include "framework/core/PlayerData.h"
#include "framework/economy_ui/ui/GameOverUIEventData.h"
#include "framework/economy_ui/ui/UIFramework.h"
#include "framework/economy_ui/ui/UIManager.h"

namespace norvo {
namespace {

constexpr const char* AutoCloseRoutine = "AutoClose";

void ResetScale(engine::Button* button) {
    if (button != nullptr) {
        button->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

}  // namespace

// The camera renders into a texture the size of the display, and the raw image shows that same
// texture. Registering with the UIManager comes last, when the screen is set up.
void UIResultScreen::Awake() {
    coinRotateTexture = std::make_shared<engine::RenderTexture>(
        engine::Display::Width(), engine::Display::Height(), 24, engine::RenderTexture::Format::ARGB32);
    coinRotateTexture->Create();
    if (coinRotateImage != nullptr) {
        coinRotateImage->SetTexture(coinRotateTexture->AsTexture());
        coinRotateImage->GetGameObject().SetActive(true);
    }
    if (coinRotateCamera != nullptr) {
        coinRotateCamera->SetTargetTexture(coinRotateTexture);
    }
    if (worldObjects != nullptr) {
        worldObjects->SetActive(true);
    }
    initialized = true;
    if (UIManager* ui = UIManager::Current()) {
        ui->SetResultScreen(this);
    }
}

// The ad listeners capture this screen as a raw pointer, so they have to be removed before it is
// gone.
void UIResultScreen::OnDestroy() {
    UnsubscribeRewarded();
    UnsubscribeFinished();
    UnsubscribeInterstitial();
    coinRotateTexture->DiscardContents();
    coinRotateTexture->Release();
}

void UIResultScreen::SetInteractable(engine::Button* button, bool status) {
    if (button != nullptr) {
        button->SetInteractable(status);
    }
}

void UIResultScreen::SetButtonActive(engine::Button* button, bool status) {
    if (button != nullptr) {
        button->GetGameObject().SetActive(status);
    }
}

void UIResultScreen::SetAllInteractable(bool status) {
    SetInteractable(rejectOfferButton, status);
    SetInteractable(adWatchButton, status);
    SetInteractable(continueButton, status);
}

// Clears the round's flags first, because one screen object serves many levels. With skip set, the
// object is not activated here: the reward is collected at once through the reject path.
void UIResultScreen::Show(int score, int bestScore, bool success, bool, bool skip, float autoCloseSeconds) {
    rewardDoubled = false;
    levelPassed = success;
    _collected = false;
    // With the success prefix "Won " and no suffix, score 7 reads "Won 7"; a failed level takes
    // the other prefix and suffix.
    UIFramework::SetText(scoreText, (success ? scorePrefixTextSuccess : scorePrefixTextFail) +
                                        std::to_string(score) +
                                        (success ? scoreSuffixTextSuccess : scoreSuffixTextFail));
    UIFramework::SetText(bestScoreText,
                         bestScorePrefixText + std::to_string(bestScore) + bestScoreSuffixText);
    ResetScale(adWatchButton);
    if (rejectOfferButton != nullptr) {
        if (auto* group = rejectOfferButton->GetGameObject().GetComponent<engine::CanvasGroup>()) {
            group->SetAlpha(1.0f);
        }
        if (auto* rect = rejectOfferButton->GetGameObject().GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, -824.0f});
        }
    }
    ResetScale(continueButton);
    UIFramework::SetText(rejectOfferButtonLabel, rejectOfferButtonText);
    UIFramework::SetText(rewardedAdButtonLabel, adWatchButtonText);
    UIFramework::SetText(continueButtonLabel, continueButtonText);
    SetAllInteractable(true);
    const IAdManager* ads = UIFramework::Ads();
    // A lost level gets no ad offer. The reject and ad buttons appear together or not at all, and
    // Continue takes their place when there is no offer.
    const bool offer = success && ads != nullptr && ads->RewardedAdReadyToShow();
    SetButtonActive(rejectOfferButton, offer);
    SetButtonActive(adWatchButton, offer);
    SetButtonActive(continueButton, !offer);
    if (skip) {
        OnRejectOfferButtonClicked();
        return;
    }
    GetGameObject().SetActive(true);
    // A negative time turns the auto-close off; zero still starts the routine.
    if (autoCloseSeconds >= 0.0f) {
        StartRoutine(AutoClose(autoCloseSeconds), AutoCloseRoutine);
    }
}

// The needed items are read before anything on the screen changes, so one unreadable value, such
// as "soon" for the seconds, leaves it as it was. Items 2 to 4 are not read: the button labels
// come from this component's own fields.
void UIResultScreen::Show(const std::vector<std::string>& eventData) {
    int score = 0;
    int bestScore = 0;
    bool success = false;
    bool rewardedWatched = false;
    bool skip = false;
    float autoCloseSeconds = 0.0f;
    if (!ReadPayloadItem(eventData, 0, score) || !ReadPayloadItem(eventData, 1, bestScore) ||
        !ReadPayloadItem(eventData, 5, success) || !ReadPayloadItem(eventData, 6, rewardedWatched) ||
        !ReadPayloadItem(eventData, 7, skip) || !ReadPayloadItem(eventData, 8, autoCloseSeconds)) {
        engine::Log::Error("Sent event data has invalid items.");
        return;
    }
    Show(score, bestScore, success, rewardedWatched, skip, autoCloseSeconds);
}

engine::Routine UIResultScreen::AutoClose(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    OnRejectOfferButtonClicked();
}

// Takes the plain reward. The skip, the auto-close and an ad press without a ready ad come through
// here too, so OnRewardMultiplyRejected is sent for them as well, after OnRewardCollected.
void UIResultScreen::OnRejectOfferButtonClicked() {
    if (_collected) {
        return;
    }
    StopRoutine(AutoCloseRoutine);
    engine::Log::Info("Result Screen: Rewarded Ad offer rejected");
    SetAllInteractable(false);
    Collect();
    AfterCollect();
    UIFramework::DispatchGameEvent(GameEventType::OnRewardMultiplyRejected);
}

void UIResultScreen::OnAdWatchButtonClicked() {
    if (_collected) {
        return;
    }
    IAdManager* ads = UIFramework::Ads();
    // Without a ready ad the ad module shows nothing and calls nothing back: take the plain reward.
    if (!developmentMode && (ads == nullptr || !ads->RewardedAdReadyToShow())) {
        engine::Log::Info("Result Screen: Rewarded Ad is not ready to show");
        OnRejectOfferButtonClicked();
        return;
    }
    // The player chose the ad: the auto-close must not collect behind its back.
    StopRoutine(AutoCloseRoutine);
    SetAllInteractable(false);
    // Subscribed before the ad is shown, so that a callback arriving during ShowRewardedAd is not
    // missed.
    if (ads != nullptr) {
        _rewardedListener = ads->SubscribeRewardedAdRewarded(
            [this](const std::string&, const std::string&) { OnRewarded(); });
        _finishedListener = ads->SubscribeRewardedAdFinished(
            [this](const std::string&, const std::string&) { OnFinished(); });
    }
    // Development mode plays both callbacks at once. The reward has to come first, since
    // OnFinished collects and a later multiplication would be refused.
    if (developmentMode) {
        OnRewarded();
        OnFinished();
    }
    if (ads != nullptr) {
        ads->ShowRewardedAd("ExtraCoin");
    }
    engine::Log::Info("Result Screen: Show Rewarded Ad");
    UIFramework::DispatchGameEvent(GameEventType::OnRewardMultiplyAccepted);
}

// Multiplies the pending reward by the factor from the settings while it is still uncollected;
// with a factor of 2, 50 coins become 100. rewardDoubled only records that this callback came,
// whatever the factor, and tells OnFinished that the rewarded listener is already gone.
void UIResultScreen::OnRewarded() {
    engine::Log::Info("Result Screen: Rewarded Ad watched");
    const IGameModSettings* settings = UIFramework::GameModSettings();
    if (UIManager* ui = UIManager::Current(); ui != nullptr && settings != nullptr && !_collected) {
        ui->MultiplyReward(settings->GetRewardMultiplierAfterAdWatch());
    }
    UnsubscribeRewarded();
    rewardDoubled = true;
}

// An ad closed early ends here without OnRewarded having run, so the plain reward is paid. The
// rewarded listener is dropped in that case, and a reward reported after the finish no longer
// counts.
void UIResultScreen::OnFinished() {
    engine::Log::Info("Result Screen: Rewarded Ad dismissed");
    UnsubscribeFinished();
    if (!rewardDoubled) {
        UnsubscribeRewarded();
    }
    if (_collected) {
        return;
    }
    Collect();
    AfterCollect();
}

void UIResultScreen::Collect() {
    // Set before the calls below, so that a handler coming back into the screen during them finds
    // the reward already taken.
    _collected = true;
    engine::Log::Info("Result Screen: Reward Collected");
    if (UIManager* ui = UIManager::Current()) {
        ui->CollectReward();
    }
    UIFramework::DispatchGameEvent(GameEventType::OnRewardCollected);
}

// Returns to the menu when the interstitial ends, or at once when none is shown. The listener only
// sets a flag; the return itself is made by the host's wait, which polls that flag.
void UIResultScreen::AfterCollect() {
    IAdManager* ads = UIFramework::Ads();
    if (ads != nullptr) {
        _interstitialListener =
            ads->SubscribeInterstitialAdFinished([this](const std::string&, const std::string&) {
                interstitialCompleted = true;
                engine::Log::Info("Result Screen: Finished wathcing interstitial ad");
            });
    }
    if (ads == nullptr || !ads->ShowInterstitialAd()) {
        engine::Log::Info("Result Screen: Skip Interstitial ad showing");
        UnsubscribeInterstitial();
        ReturnToMainMenu();
        return;
    }
    interstitialCompleted = false;
    if (developmentMode) {
        UnsubscribeInterstitial();
        ReturnToMainMenu();
    } else if (NorvoGameManager* host = UIFramework::Host()) {
        engine::Log::Info("Waiting for interstitial dismiss.");
        // The host may still hold these callbacks after the screen is destroyed. The guarded
        // reference then ends the wait and makes the follow-up do nothing, where a raw this would
        // dangle.
        const engine::ObjectRef<UIResultScreen> self(this);
        host->DoAfter([self] { return !self || self->interstitialCompleted; },
                      [self] {
                          if (!self) {
                              return;
                          }
                          engine::Log::Info("Interstitial Ad Finished.");
                          self->interstitialCompleted = false;
                          self->UnsubscribeInterstitial();
                          self->ReturnToMainMenu();
                      });
    }
    engine::Log::Info("Result Screen: Show Interstitial ad");
}

void UIResultScreen::ReturnToMainMenu() {
    IDataManager* data = UIFramework::Data();
    if (levelPassed) {
        engine::Log::Info("Result Screen: Level Passed");
        const auto players = data != nullptr ? data->GetPlayerData() : nullptr;
        PlayerData* player = players != nullptr ? players->Data() : nullptr;
        IGameEventManager* events = UIFramework::GameEvents();
        CurrencyData* currency = data != nullptr ? data->GetCurrency()->Data() : nullptr;
        if (player != nullptr) {
            if (events != nullptr) {
                const int coins = currency != nullptr ? currency->GetCurrencyByID(1).amount : 0;
                // The report needs the level just played, so it goes before the increment: passing
                // level 1 reports 1 and then stores 2. The coins already include the collected
                // reward.
                events->IntegrationEvents().FinishLevel(true, player->currentLevel, coins, 1.0f);
            }
            player->currentLevel += 1;
            players->SaveData();
            players->PublishData();
        }
    } else {
        engine::Log::Info("Result Screen: Level Failed");
    }
    engine::Log::Info("Result Screen: Going back to main menu");
    // Hidden before the state changes, so whatever reacts to MainMenu finds the screen closed.
    GetGameObject().SetActive(false);
    UIFramework::SetState(GameState::MainMenu);
}

// The token is cleared even when no ad manager is left, which makes a second call do nothing.
// OnFinished and OnDestroy can both call this without keeping track.
void UIResultScreen::UnsubscribeRewarded() {
    if (IAdManager* ads = UIFramework::Ads(); ads != nullptr && _rewardedListener.IsValid()) {
        ads->UnsubscribeRewardedAdRewarded(_rewardedListener);
    }
    _rewardedListener = {};
}

void UIResultScreen::UnsubscribeFinished() {
    if (IAdManager* ads = UIFramework::Ads(); ads != nullptr && _finishedListener.IsValid()) {
        ads->UnsubscribeRewardedAdFinished(_finishedListener);
    }
    _finishedListener = {};
}

void UIResultScreen::UnsubscribeInterstitial() {
    if (IAdManager* ads = UIFramework::Ads(); ads != nullptr && _interstitialListener.IsValid()) {
        ads->UnsubscribeInterstitialAdFinished(_interstitialListener);
    }
    _interstitialListener = {};
}

}  // namespace norvo
