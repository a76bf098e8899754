#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "engine/event/EventToken.h"
#include "engine/routine/Routine.h"
#include "framework/economy_ui/older_economics/GameEconomicsScreens.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace NorvoExternals::NorvoGameEconomics {

std::string_view RewardTypeName(RewardType type);

// The level-failed screen: offers a revive or a level skip for the rewarded ad named by the
// reward type within a countdown of game time, and reports the failed level when it opens. Ad
// callbacks only set flags; the next frame decides. Each showing ends the game (or continues it)
// once: a reject's interstitial stops the countdown, and a late ad end after the game ended
// changes nothing.
class NorvoRetryScreen final : public engine::Component, public INorvoRetryScreen {
public:
    engine::Event<>& OnScreenOpened() override { return _onScreenOpened; }
    engine::Event<>& OnScreenClosed() override { return _onScreenClosed; }
    engine::Event<bool, RewardType>& RetryScreenResulted() override { return _retryScreenResulted; }

    void Init() override;
    void Setup(int level, RewardType rewardType) override;
    void OnRewardedButtonClicked() override;
    void OnRejectButtonClicked();
    void CloseScreen() override;

    int _countDownTotalSeconds = 8;
    engine::Image* _durationFGImage = nullptr;
    engine::Text* _rewardedText = nullptr;
    engine::Text* _middleText = nullptr;
    engine::GameObject* _camerasParent = nullptr;

    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine Countdown();
    bool ShowInterstitialAd();
    void OnInterstitialAdWatched();
    void OnRewardedAdDismissed();
    void ContinueGame();
    void EndGame();
    // Stops the countdown and takes every ad listener off; false when this showing already ended.
    bool Finish();
    void UnsubscribeAll();

    bool _rewardGained = false;
    bool _waitingForAdDismissal = false;
    bool _adFinished = false;
    bool _ended = true;
    int _level = 0;
    RewardType _rewardType = RewardType::Revive;
    engine::EventToken _rewardedListener;
    engine::EventToken _finishedListener;
    engine::EventToken _interstitialListener;
    engine::Event<bool, RewardType> _retryScreenResulted;
    engine::Event<> _onScreenOpened;
    engine::Event<> _onScreenClosed;
};

}  // namespace NorvoExternals::NorvoGameEconomics
