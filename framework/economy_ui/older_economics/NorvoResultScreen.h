#pragma once

#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "engine/event/EventToken.h"
#include "framework/economy_ui/older_economics/GameEconomicsScreens.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace NorvoExternals::NorvoGameEconomics {

// The level-complete screen: pays the level's coins, three times as many after the rewarded ad
// "ExtraCoin", shows an interstitial only when no rewarded ad was watched, reports the level's
// end and returns to the main menu. Each showing collects and returns once, whichever of the
// decline button and the ad's end comes first.
class NorvoResultScreen final : public engine::Component, public INorvoResultScreen {
public:
    static constexpr int Multiplier = 3;

    engine::Event<>& OnScreenOpened() override { return _onScreenOpened; }
    engine::Event<>& OnScreenClosed() override { return _onScreenClosed; }
    engine::Event<bool, int, int>& ResultScreenResulted() override { return _resultScreenResulted; }

    void Init() override;
    void Setup(bool success, int levelNo, int levelID) override;
    void OnRewardedButtonClicked() override;
    void OnRejectOfferButtonClicked();
    void CloseScreen() override;

    int BaseReward() const { return _baseReward; }

    engine::Text* coinAmountText = nullptr;
    engine::Text* earnAmountText = nullptr;
    engine::Text* multipliedEarnAmountText = nullptr;
    bool handleInterstitialAds = true;
    engine::GameObject* _camerasParent = nullptr;

    void OnDestroy() override;

private:
    void OnRewardedAdWatched();
    void OnRewardedAdFinished();
    void CollectReward();
    void ShowInterstitial(bool rewardedWatched);
    void OnInterstitialAdWatched();
    void ReturnToMainMenu();
    void UnsubscribeRewarded();
    void UnsubscribeFinished();
    void UnsubscribeInterstitial();
    void ShowParts(bool shown);

    bool _interstitialCompleted = false;
    int _baseReward = 0;
    bool _rewardMultiplied = false;
    bool _levelPassed = false;
    int _levelNo = 1;
    int _levelID = 1;
    // Set once this showing's reward is collected: a late ad end or a second tap pays nothing.
    bool _collected = false;
    // Counts the showings, so an interstitial wait of an earlier one ends without acting.
    int _showing = 0;
    engine::EventToken _rewardedListener;
    engine::EventToken _finishedListener;
    engine::EventToken _interstitialListener;
    engine::Event<bool, int, int> _resultScreenResulted;
    engine::Event<> _onScreenOpened;
    engine::Event<> _onScreenClosed;
};

}  // namespace NorvoExternals::NorvoGameEconomics
