#pragma once

#include <string>

#include "engine/event/ConcurrentEvent.h"
#include "framework/core/AdEvents.h"
#include "framework/core/ConsentTypes.h"

namespace norvo {

class AdSettings;

// What the ad module asks of the provider that loads and shows its ads.
class IAdProviderAdapter {
public:
    virtual ~IAdProviderAdapter() = default;

    // Banner shown (true) or hidden.
    virtual engine::ConcurrentEvent<bool>& BannerVisibilityChanged() = 0;
    // The provider has started.
    virtual bool IsAdapterReady() const = 0;
    virtual void Initialize(const AdSettings& settings) = 0;
    virtual void ShowInterstitialAd(InterstitialAdContext context) = 0;
    virtual void ShowRewardedAd(const std::string& context) = 0;
    virtual void ShowBannerAd(BannerPosition position, int width, int height) = 0;
    virtual void HideBannerAd() = 0;
    virtual bool RewardedAdReadyToShow() = 0;
    virtual bool InterstitialAdReadyToShow() = 0;
    virtual ConsentApplicability IsConsentApplicable() const = 0;
    // The SDK's adaptive banner height for that width.
    virtual float GetBannerHeight(float width) const = 0;
};

}  // namespace norvo
