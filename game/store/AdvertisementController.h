#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/event/Event.h"

namespace quendle {

// The game's ad gates as their callers see them: every screen asks here, never the framework's
// ad module. The working gates of the starter scene override these; on their own they show
// nothing and no ad is ever loaded, so tests can script them.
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
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual bool IsRewardedVideoLoaded() const { return false; }
    // One rewarded video less for today; without ads there is no allowance to take from.
    virtual void DecreaseRewardedVideoLimit() {}
    virtual void ShowRewardedVideo(const std::string& location) { (void)location; }
};

}  // namespace quendle
