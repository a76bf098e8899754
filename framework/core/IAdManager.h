#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/event/EventToken.h"
#include "framework/core/AdEvents.h"
#include "framework/core/ConsentTypes.h"
#include "framework/core/IModule.h"

namespace norvo {

class IAdSettings {
public:
    virtual ~IAdSettings() = default;
    virtual std::string GetAppID() const = 0;
    virtual std::string GetIronSourceApplicationKey() const = 0;
    virtual std::string GetInterstitialAdID() const = 0;
    virtual std::string GetRewardedAdID() const = 0;
    virtual std::string GetBannerAdID() const = 0;
    virtual std::string GetMintegralAppID() const = 0;
    virtual std::string GetMintegralAppKey() const = 0;
    virtual std::string GetGADAppId() const = 0;
    // The ad-mediation SDK key (a setting, never logged).
    virtual std::string GetAppLovinSDKKey() const = 0;
    virtual std::string GetSnapAppStoreAppId() const = 0;
    virtual std::string GetSKAdNetworkIDs() const = 0;
    virtual std::string GetAdjustIAPToken() const = 0;
    virtual std::string GetAdjustSubscriptionToken() const = 0;
    virtual std::string GetAdjustPrePermissionPromptToken() const = 0;
    virtual std::string GetAdjustApplePopupToken() const = 0;
    virtual std::string GetEngineAdsGameID() const = 0;
};

// An ad event's listener: the placement context the ad was shown for and its ad unit id.
using AdEventCallback = OnRewardedAdTriggered;

// The ad events: for each, Subscribe (a listener's token), Unsubscribe (by that token; false when
// it is not subscribed) and Callback (delivers to the listeners on the calling thread, in
// subscription order). With ads switched off they log a warning and do nothing.
class IAdEventHub {
public:
    virtual ~IAdEventHub() = default;

#define NORVO_DECLARE_AD_EVENT(SubscribeStem, CallbackStem, Delegate, Parameters, Arguments) \
    virtual engine::EventToken Subscribe##SubscribeStem(Delegate callback) = 0;              \
    virtual bool Unsubscribe##SubscribeStem(engine::EventToken token) = 0;                   \
    virtual void Callback##CallbackStem Parameters = 0;
    NORVO_AD_EVENTS(NORVO_DECLARE_AD_EVENT)
#undef NORVO_DECLARE_AD_EVENT

    // Not switched off with ads: every listener gets its own copy of the record.
    virtual engine::EventToken SubscribeImpressionDataEvent(ImpressionDataEventCallback callback) = 0;
    virtual bool UnsubscribeImpressionDataEvent(engine::EventToken token) = 0;
    virtual void DispatchImpressionDataEvent(const AdImpressionData& data) = 0;

    virtual engine::EventToken SubscribeAdProviderEvent(AdProviderEventType type,
                                                        OnAdProviderEventSent callback) = 0;
    virtual bool UnsubscribeAdProviderEvent(AdProviderEventType type, engine::EventToken token) = 0;
    virtual void DispatchAdProviderEvent(AdProviderEventType type,
                                         const std::vector<std::string>& eventData) = 0;
};

class AdRuleConfiguration;

// The ad module: the single entry for rewarded, interstitial and banner ads.
class IAdManager : public virtual IModule, public virtual IAdEventHub {
public:
    // The play state the interstitial rules read. The last fail time is the minimum before any.
    virtual std::chrono::system_clock::time_point LastFailTime() const = 0;
    virtual int GamesPlayedSinceLastInterstitial() const = 0;
    virtual int LastPlayedLevel() const = 0;
    virtual bool CurrentRewardedWatchStatus() const = 0;
    virtual float CurrentProgressLevel() const = 0;

    virtual void ShowRewardedAd(const std::string& context) = 0;
    virtual bool RewardedAdReadyToShow() const = 0;

    virtual bool ShowInterstitialAd() = 0;
    virtual bool ShowInterstitialAd(InterstitialAdContext context) = 0;
    virtual bool InterstitialAdReadyToShow() = 0;

    virtual float GetBannerHeight(float width) const = 0;
    virtual void ShowBannerAd(BannerPosition position, int width, int height) = 0;
    virtual void HideBannerAd() = 0;

    virtual ConsentApplicability IsConsentApplicable() const = 0;
    // The interstitial rules' thresholds; null until the module's step has wired it.
    virtual const AdRuleConfiguration* AdConfiguration() const = 0;
};

}  // namespace norvo
