#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/event/EventToken.h"
#include "engine/routine/Routine.h"

namespace engine {
class Button;
class Camera;
class GameObject;
class RawImage;
class RenderTexture;
class Text;
class Transform;
}  // namespace engine

namespace norvo {

// The score and reward after a level. A won level with a rewarded ad ready offers to multiply the
// reward for watching it; then the reward is collected, an interstitial may be shown (waited on
// the framework host, so the wait outlives the screen's deactivation), a passed level is reported
// and advanced, and the game returns to the main menu. Each showing collects and returns once.
class UIResultScreen final : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    void InitializeResultScreen() { initialized = true; }
    void Show(int score, int bestScore, bool success, bool rewardedWatched, bool skip,
              float autoCloseSeconds);
    // [score, best, ad text, reject text, continue text, passed, watched, skip, auto-close seconds].
    void Show(const std::vector<std::string>& eventData);
    void OnAdWatchButtonClicked();
    void OnRejectOfferButtonClicked();
    static void SetInteractable(engine::Button* button, bool status);
    static void SetButtonActive(engine::Button* button, bool status);
    engine::Routine AutoClose(float seconds);

    engine::Transform* RewardContainer() const { return rewardContainer; }
    bool IsInitialized() const { return initialized; }

    bool developmentMode = false;
    engine::Text* scoreText = nullptr;
    std::string scorePrefixTextSuccess;
    std::string scorePrefixTextFail;
    std::string scoreSuffixTextSuccess;
    std::string scoreSuffixTextFail;
    engine::Text* bestScoreText = nullptr;
    std::string bestScorePrefixText;
    std::string bestScoreSuffixText;
    std::string rejectOfferButtonText;
    std::string adWatchButtonText;
    std::string continueButtonText;
    engine::Button* rejectOfferButton = nullptr;
    engine::Button* adWatchButton = nullptr;
    engine::Button* continueButton = nullptr;
    engine::Transform* rewardContainer = nullptr;
    engine::Text* rewardedAdButtonLabel = nullptr;
    engine::Text* continueButtonLabel = nullptr;
    engine::Text* rejectOfferButtonLabel = nullptr;
    engine::Camera* coinRotateCamera = nullptr;
    engine::RawImage* coinRotateImage = nullptr;
    engine::GameObject* worldObjects = nullptr;

private:
    void SetAllInteractable(bool status);
    void OnRewarded();
    void OnFinished();
    void Collect();
    void AfterCollect();
    void ReturnToMainMenu();
    void UnsubscribeRewarded();
    void UnsubscribeFinished();
    void UnsubscribeInterstitial();

    bool initialized = false;
    bool levelPassed = false;
    std::shared_ptr<engine::RenderTexture> coinRotateTexture;
    bool interstitialCompleted = false;
    bool rewardDoubled = false;
    // Set once this showing's reward is collected: a late auto-close or ad end does not pay again.
    bool _collected = false;
    engine::EventToken _rewardedListener;
    engine::EventToken _finishedListener;
    engine::EventToken _interstitialListener;
};

}  // namespace norvo
