/*
 * Offers a second chance before defeat is settled: watch a rewarded ad before the countdown runs
 * out. Show or ShowNoScore fills the texts and Open starts the countdown; running out, a reject or
 * an ad without reward goes to EndGame. The ad listeners only set flags, and Update acts on them,
 * resuming the game or skipping the level according to actionType. Each outcome leaves through
 * Close, which hides the screen and sets the next GameState.
 */
#include "framework/economy_ui/ui/UIRetryScreen.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/BoolText.h"
#include "framework/core/IntegrationEvents.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/PlayerData.h"
#include "framework/economy_ui/ui/GameOverUIEventData.h"
#include "framework/economy_ui/ui/UIFramework.h"
#include "framework/economy_ui/ui/UIManager.h"

namespace norvo {
namespace {

NorvoGameManager* Host() {
    return NorvoGameManager::Instance();
}

IAdManager* Ads() {
    return Host() != nullptr ? Host()->AdManager() : nullptr;
}

void SetState(GameState state) {
    if (IGameStateManager* states = Host() != nullptr ? Host()->GameStateManager() : nullptr) {
        states->SetCurrentState(state);
    }
}

void SetText(engine::Text* text, const std::string& value) {
    if (text != nullptr) {
        text->SetText(value);
    }
}

// Puts the reject button back where the screen's entry starts it, fully visible.
void ResetRejectButton(engine::Button* button) {
    if (button == nullptr) {
        return;
    }
    if (auto* group = button->GetGameObject().GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(1.0f);
    }
    if (auto* rect = button->GetGameObject().GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, -824.0f});
    }
}

void ResetScale(engine::Component* part) {
    if (part != nullptr) {
        part->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

}  // namespace

void UIRetryScreen::Awake() {
    InitializeRetryScreen();
    if (UIManager* ui = UIManager::Current()) {
        ui->SetRetryScreen(this);
    }
}

// The ad listeners and the progress listener capture this, so none of them may outlive the screen.
void UIRetryScreen::OnDestroy() {
    Unsubscribe();
    IGameEventManager* events = Host() != nullptr ? Host()->GameEventManager() : nullptr;
    if (events != nullptr && _progressListener.IsValid()) {
        events->UnsubscribeGameEvent(GameEventType::OnLevelProgress, _progressListener);
    }
}

// Can be called again: initialized keeps the listener from being added twice, and it stays false
// while there is no event manager, so a later call can still subscribe.
void UIRetryScreen::InitializeRetryScreen() {
    IGameEventManager* events = Host() != nullptr ? Host()->GameEventManager() : nullptr;
    if (initialized || events == nullptr) {
        return;
    }
    initialized = true;
    _progressListener =
        events->SubscribeGameEvent(GameEventType::OnLevelProgress, [this](const GameEventData* data) {
            float progress = 0.0f;
            // A payload without a readable progress keeps the last known value.
            if (data != nullptr && ReadPayloadItem(*data, 1, progress)) {
                _levelProgress = progress;
            }
        });
}

// Without a ready ad there is nothing to offer, so the game ends in defeat at once and the screen
// is not opened.
void UIRetryScreen::Show(int score, int bestScore, int seconds, const std::string& retryText,
                         const std::string& rejectText) {
    rewardGained = false;
    const IAdManager* ads = Ads();
    if (ads == nullptr || !ads->RewardedAdReadyToShow()) {
        engine::Log::Info("Retry Screen: Rewarded Ad is not ready to show");
        EndGame();
        return;
    }
    SetText(scoreText, scorePrefixText + std::to_string(score) + scoreSuffixText);
    SetText(bestScoreText, bestScorePrefixText + std::to_string(bestScore) + bestScoreSuffixText);
    Open(seconds, retryText, rejectText);
}

// Unlike Show, this opens without asking whether an ad is ready; that check is left to
// OnRetryButtonClicked.
void UIRetryScreen::ShowNoScore(int seconds, const std::string& retryText, const std::string& rejectText) {
    rewardGained = false;
    SetText(scoreText, scorePrefixText + scoreSuffixText);
    SetText(bestScoreText, bestScorePrefixText + bestScoreSuffixText);
    Open(seconds, retryText, rejectText);
}

// The length tells two layouts apart: five items are score, best, seconds, retry and reject text;
// three are seconds and the two texts. Four items enter the first branch but fail its size check,
// and fewer than three fail the second; both end in the error with the screen untouched.
void UIRetryScreen::Show(const std::vector<std::string>& eventData) {
    if (eventData.size() > 3) {
        int score = 0;
        int bestScore = 0;
        int seconds = 0;
        if (ReadPayloadItem(eventData, 0, score) && ReadPayloadItem(eventData, 1, bestScore) &&
            ReadPayloadItem(eventData, 2, seconds) && eventData.size() > 4) {
            Show(score, bestScore, seconds, eventData[3], eventData[4]);
            return;
        }
    } else {
        int seconds = 0;
        if (ReadPayloadItem(eventData, 0, seconds) && eventData.size() > 2) {
            ShowNoScore(seconds, eventData[1], eventData[2]);
            return;
        }
    }
    engine::Log::Error("Sent event data has invalid items.");
}

void UIRetryScreen::Open(int seconds, const std::string& retryText, const std::string& rejectText) {
    SetText(retryButtonText, retryText);
    SetText(rejectButtonText, rejectText);
    // Set before the countdown starts, because each tick divides by it.
    duration = seconds;
    SetText(durationText, std::to_string(seconds));
    if (durationFGImage != nullptr) {
        durationFGImage->SetFillAmount(0.0f);
    }
    GetGameObject().SetActive(true);
    ResetParts();
    StartRoutine(RetryCountdown(duration), "RetryCountdown");
    engine::Log::Info("Retry Screen: Starting countdown..");
}

void UIRetryScreen::ResetParts() {
    ResetScale(counterContainer);
    ResetScale(rewardedAdButton);
    ResetRejectButton(rejectOfferButton);
}

// With a duration of 5 the fill goes 1, 0.8, 0.6, 0.4, 0.2, and the game ends after the fifth
// one-second wait. Zero or negative seconds skip the loop and go straight to EndGame, so the
// division never sees a zero duration.
engine::Routine UIRetryScreen::RetryCountdown(int timeLeft) {
    for (int left = timeLeft; left > 0; --left) {
        if (durationFGImage != nullptr) {
            // Cast to float, as integer division would give 0 from the second tick on.
            durationFGImage->SetFillAmount(static_cast<float>(left) / static_cast<float>(duration));
        }
        SetText(durationText, std::to_string(left));
        co_await engine::WaitForSeconds(1.0);
    }
    EndGame();
}

void UIRetryScreen::OnRetryButtonClicked() {
    engine::Log::Info("Retry screen: Rewarded ad show..");
    // Stops the countdown first, so that it cannot end the game while the ad is playing.
    StopAllRoutines();
    IAdManager* ads = Ads();
    // Without a ready ad the ad module shows nothing and calls nothing back: the offer is lost.
    if (!developmentMode && (ads == nullptr || !ads->RewardedAdReadyToShow())) {
        engine::Log::Info("Retry Screen: Rewarded Ad is not ready to show");
        EndGame();
        return;
    }
    SetState(GameState::AdBreak);
    // Both listeners are in place before the ad is shown. Since they only set flags, a callback
    // that arrives inside ShowRewardedAd, before waitingForAdDismissal is set, still counts.
    if (ads != nullptr) {
        _rewardedListener = ads->SubscribeRewardedAdRewarded([this](const std::string&, const std::string&) {
            rewardGained = true;
            engine::Log::Info("Retry screen: second chance acquired");
        });
        _finishedListener = ads->SubscribeRewardedAdFinished([this](const std::string&, const std::string&) {
            adFinished = true;
            engine::Log::Info("Retry screen dismiss second chance");
        });
        ads->ShowRewardedAd(actionType == RetryScreenActionType::SkipLevel ? "SkipLevel" : "ExtraLife");
    }
    waitingForAdDismissal = true;
    // Development mode grants the reward without waiting for an ad; the next Update then takes the
    // normal path.
    if (developmentMode) {
        rewardGained = true;
        adFinished = true;
    }
    if (IGameEventManager* events = Host() != nullptr ? Host()->GameEventManager() : nullptr) {
        events->DispatchGameEvent(GameEventType::OnRetryAccepted, nullptr);
    }
}

// Only an explicit reject sends OnRetryRejected; a countdown that runs out goes straight to
// EndGame.
void UIRetryScreen::OnRejectButtonClicked() {
    engine::Log::Info("Retry Screen: Reject offer button clicked");
    if (IGameEventManager* events = Host() != nullptr ? Host()->GameEventManager() : nullptr) {
        events->DispatchGameEvent(GameEventType::OnRetryRejected, nullptr);
    }
    EndGame();
}

// Acts once an ad was asked for and has finished. The flags are logged in about one frame out of a
// hundred, which keeps the log from filling up.
void UIRetryScreen::Update() {
    if (engine::Random::Range(0.0f, 100.0f) < 1.0f) {
        engine::Log::Info(std::string(BoolText(waitingForAdDismissal)) + " : " + BoolText(adFinished));
    }
    if (!waitingForAdDismissal || !adFinished) {
        return;
    }
    // Cleared before acting, so that one ad leads to one outcome.
    waitingForAdDismissal = false;
    adFinished = false;
    engine::Log::Info("Retry screen: update call on dismiss");
    engine::Log::Info("Retry screen unsubscribe events");
    Unsubscribe();
    if (!rewardGained) {
        EndGame();
        return;
    }
    IGameEventManager* events = Host() != nullptr ? Host()->GameEventManager() : nullptr;
    if (actionType == RetryScreenActionType::SkipLevel) {
        if (events != nullptr) {
            events->IntegrationEvents().SkipLevelRewardApplied();
        }
        Close("Retry Screen: Skip level", GameState::GameOverVictory);
        return;
    }
    const PlayerData* player = UIFramework::Player();
    if (events != nullptr && player != nullptr) {
        events->IntegrationEvents().ResumeLevel(player->currentLevel, _levelProgress,
                                                IntegrationEvents::ResumeLevelSource::RewardedVideo);
    }
    Close("Retry Screen: Continue game", GameState::CoreGame);
}

void UIRetryScreen::EndGame() {
    Close("Retry Screen: End game", GameState::GameOverDefeat);
}

// The state changes last, when the screen is hidden and its countdown stopped, so that a leftover
// countdown cannot set GameOverDefeat afterwards.
void UIRetryScreen::Close(const char* line, GameState state) {
    engine::Log::Info(line);
    GetGameObject().SetActive(false);
    StopAllRoutines();
    SetState(state);
}

void UIRetryScreen::Unsubscribe() {
    UIFramework::UnsubscribeRewardedAd(_rewardedListener, _finishedListener);
}

}  // namespace norvo
