#pragma once

#include <atomic>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"

namespace engine {
class Button;
}

namespace norvo {
class IAdManager;
}

namespace quendle {

// The in-level button that asks the framework's ad module for a rewarded ad and, once the ad has
// finished with its reward earned, applies the reward its context names ("SkipLevel": the
// framework's game state turns to a victory and the skip is reported; the game's own level stays
// as it is). The ad callbacks only set flags, acted on in the next frame, so the thread they
// arrive on does not matter. The button listens to the ad module only while a request waits.
class UIIngameRewardedAdButton final : public engine::Component {
public:
    std::string rewardedAdContext = "SkipLevel";
    // Scene data: the reward is given at the click, without an ad.
    bool developmentMode = false;

    // The ad module to ask; the framework host's when none is set.
    void SetAdManager(norvo::IAdManager* adManager) { _adManager = adManager; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OnRewardedAdButtonClicked();
    void GiveReward();
    void HandleOnRewardedAdRewarded(const std::string& context, const std::string& adUnitID);
    void HandleOnRewardedAdFinished(const std::string& context, const std::string& adUnitID);

    bool IsWaitingForDismissal() const { return waitingForDismissal; }

private:
    norvo::IAdManager* AdModule() const;
    void Unsubscribe();

    std::atomic<bool> rewarded = false;
    std::atomic<bool> finished = false;
    bool waitingForDismissal = false;
    norvo::IAdManager* _adManager = nullptr;
    engine::ObjectRef<engine::Button> _button;
    engine::EventToken _clickToken;
    engine::EventToken _rewardedToken;
    engine::EventToken _finishedToken;
};

}  // namespace quendle
