#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/event/Event.h"

namespace quendle {

// The game's ad gates over the framework's ad module, not written yet: nothing places this
// component, so its callers find none. The operations they use are here, each overridable and
// doing nothing (no ad is loaded or shown), for the gates to fill in and for tests to script.
class AdvertisementController : public engine::Component {
public:
    // Raised when the rewarded ad on screen grants its reward, and when it has closed.
    engine::Event<> OnRewardedAdRewarded;
    engine::Event<> OnRewardedAdClosed;
    // Raised on the main thread when an interstitial has finished loading.
    engine::Event<> OnInterstitialAdLoaded;
    // Raised after the remaining daily rewarded-video count was lowered.
    engine::Event<> OnRewardedVideoLimitChanged;

    virtual bool IsInterstitialLoaded() const { return false; }
    // Callers go on at once, whether or not an ad is shown.
    virtual void ShowInterstitial() {}
    virtual bool IsFirstInterstitialShown() const { return false; }
    virtual void HideBanner() {}
    virtual bool IsRewardedVideoLoaded() const { return false; }
    // One rewarded video less for today; without ads there is no allowance to take from.
    virtual void DecreaseRewardedVideoLimit() {}
    virtual void ShowRewardedVideo(const std::string& location) { (void)location; }
};

}  // namespace quendle
