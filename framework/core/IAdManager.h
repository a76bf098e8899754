#pragma once

#include <functional>
#include <string>

#include "engine/event/EventToken.h"
#include "framework/core/ConsentTypes.h"
#include "framework/core/IModule.h"

namespace norvo {

class IAdSettings {
public:
    virtual ~IAdSettings() = default;
    // The ad-mediation SDK key (a setting, never logged).
    virtual std::string GetAppLovinSDKKey() const = 0;
};

// An ad event's listener: the placement context the ad was shown for and its ad unit id.
using AdEventCallback = std::function<void(const std::string& context, const std::string& adUnitId)>;

// The ad module: the single entry for rewarded, interstitial and banner ads.
class IAdManager : public virtual IModule {
public:
    virtual void ShowRewardedAd(const std::string& context) = 0;
    virtual bool RewardedAdReadyToShow() const = 0;
    virtual engine::EventToken SubscribeRewardedAdRewarded(AdEventCallback callback) = 0;
    virtual engine::EventToken SubscribeRewardedAdFinished(AdEventCallback callback) = 0;
    virtual engine::EventToken SubscribeInterstitialAdTriggered(AdEventCallback callback) = 0;
    virtual engine::EventToken SubscribeInterstitialAdDismissed(AdEventCallback callback) = 0;
    virtual ConsentApplicability IsConsentApplicable() const = 0;
};

}  // namespace norvo
