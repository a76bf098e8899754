#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/event/EventToken.h"
#include "engine/routine/Routine.h"
#include "framework/core/GameState.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace norvo {

// The second chance after a lost level: a countdown of whole seconds of game time during which
// the player may watch a rewarded ad to continue playing (or to skip the level); otherwise the
// game is over. The result of the ad is taken in the frame after the ad has finished.
class UIRetryScreen final : public engine::Component {
public:
    enum class RetryScreenActionType { ContinuePlaying = 0, SkipLevel = 1 };

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Runs once: keeps the level progress that the game reports.
    void InitializeRetryScreen();
    void Show(int score, int bestScore, int duration, const std::string& retryButtonText,
              const std::string& rejectButtonText);
    void ShowNoScore(int duration, const std::string& retryButtonText, const std::string& rejectButtonText);
    // [score, best, duration, retry text, reject text] or [duration, retry text, reject text].
    void Show(const std::vector<std::string>& eventData);
    engine::Routine RetryCountdown(int timeLeft);
    void OnRetryButtonClicked();
    void OnRejectButtonClicked();
    void OnCountdownFinished() { EndGame(); }

    bool developmentMode = false;
    RetryScreenActionType actionType = RetryScreenActionType::ContinuePlaying;
    engine::Text* scoreText = nullptr;
    std::string scorePrefixText;
    std::string scoreSuffixText;
    engine::Text* bestScoreText = nullptr;
    std::string bestScorePrefixText;
    std::string bestScoreSuffixText;
    engine::Text* retryButtonText = nullptr;
    engine::Text* rejectButtonText = nullptr;
    engine::Text* durationText = nullptr;
    engine::Image* durationFGImage = nullptr;
    engine::RectTransform* counterContainer = nullptr;
    engine::Button* rewardedAdButton = nullptr;
    engine::Button* rejectOfferButton = nullptr;

    float LevelProgress() const { return _levelProgress; }
    int Duration() const { return duration; }

private:
    void Open(int seconds, const std::string& retryText, const std::string& rejectText);
    void ResetParts();
    void EndGame();
    // Deactivates, stops the countdown and sets the game state.
    void Close(const char* line, GameState state);
    void Unsubscribe();

    bool initialized = false;
    float _levelProgress = 0.0f;
    int duration = 0;
    bool rewardGained = false;
    bool waitingForAdDismissal = false;
    bool adFinished = false;
    engine::EventToken _progressListener;
    engine::EventToken _rewardedListener;
    engine::EventToken _finishedListener;
};

}  // namespace norvo
