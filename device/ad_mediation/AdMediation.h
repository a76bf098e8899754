#pragma once

#include <string>
#include <vector>

#include "engine/event/ConcurrentEvent.h"
#include "engine/event/Event.h"

namespace device {

// What the ad-mediation SDK reports once it has initialised.
struct SdkConfiguration {
    std::string countryCode;
    // "Unknown", "Applies" or "DoesNotApply": whether a consent dialog is needed where the
    // player is.
    std::string consentDialogState;
};

// The SDK's record of one ad: who served it and what it paid (US dollars).
struct AdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
    std::string placement;
    double revenue = 0.0;
    std::string creativeIdentifier;
    std::string networkPlacement;
};

struct AdError {
    std::string message;
    std::string adLoadFailureInfo;
};

struct AdReward {
    std::string label;
    int amount = 0;
    bool isValid = false;
};

enum class AdViewPosition { BottomCenter, TopCenter };

// The SDK's callbacks, raised on the SDK's own thread; the first argument is the ad unit id.
struct AdMediationCallbacks {
    engine::ConcurrentEvent<const std::string&, const AdReward&, const AdInfo&> rewardedReceivedReward;
    engine::ConcurrentEvent<const std::string&, const AdInfo&> rewardedHidden;
    engine::ConcurrentEvent<const std::string&, const AdError&, const AdInfo&> rewardedDisplayFailed;
    engine::ConcurrentEvent<const std::string&, const AdInfo&> rewardedLoaded;
    engine::ConcurrentEvent<const std::string&, const AdError&> rewardedLoadFailed;
    engine::ConcurrentEvent<const std::string&, const AdInfo&> rewardedClicked;
    engine::ConcurrentEvent<const std::string&, const AdInfo&> rewardedRevenuePaid;
    engine::ConcurrentEvent<const std::string&, const AdInfo&> interstitialDisplayed;
    engine::ConcurrentEvent<const std::string&, const AdError&, const AdInfo&> interstitialDisplayFailed;
    engine::ConcurrentEvent<const std::string&, const AdError&> interstitialLoadFailed;
    engine::ConcurrentEvent<const std::string&, const AdInfo&> interstitialLoaded;
    engine::ConcurrentEvent<const std::string&, const AdInfo&> interstitialClicked;
    engine::ConcurrentEvent<const std::string&, const AdInfo&> interstitialHidden;
    engine::ConcurrentEvent<const std::string&, const AdInfo&> interstitialRevenuePaid;
    engine::ConcurrentEvent<const std::string&, const AdError&> bannerLoadFailed;
    engine::ConcurrentEvent<const std::string&, const AdInfo&> bannerClicked;
    engine::ConcurrentEvent<const std::string&, const AdInfo&> bannerLoaded;
    engine::ConcurrentEvent<const std::string&, const AdInfo&> bannerRevenuePaid;
};

// The ad-mediation SDK: its start (driven by the framework's start-up), then per ad unit loads,
// readiness and shows, banners, and the callbacks that report each outcome.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void SetUserId(std::string userId) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    // The SDK key is a setting; it is never logged or recorded.
    virtual void SetSdkKey(std::string sdkKey) = 0;
    // Raised on the main thread when the SDK has initialised.
    virtual engine::Event<const SdkConfiguration&>& SdkInitialized() = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    // A unit is ready once loaded, until it is shown. Either may throw, as the SDK's may.
    virtual bool IsInterstitialReady(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;
    virtual void CreateBanner(const std::string& adUnitId, AdViewPosition position) = 0;
    // A colour as "#RRGGBB".
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, const std::string& color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual float GetAdaptiveBannerHeight(float width) const = 0;
    // Replaces the whole list of targeting keywords the SDK sends with its ad requests.
    virtual void SetTargetingKeywords(std::vector<std::string> keywords) = 0;
    virtual AdMediationCallbacks& Callbacks() = 0;
};

}  // namespace device
