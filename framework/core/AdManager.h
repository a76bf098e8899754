#pragma once

#include <string>
#include <string_view>

#include "framework/core/IAdManager.h"
#include "framework/core/ModuleBase.h"
#include "framework/core/ModuleContext.h"

namespace norvo {

// Stands in for the module until it is built: it implements the module contract and nothing more,
// so it never completes; no ad is ever ready, showing one only logs, nothing is raised to the
// subscribers (so none is kept) and consent applicability stays Unknown.
class AdManager : public ModuleBase<IAdSettings>, public IAdManager, public PlatformModuleContext {
public:
    static constexpr std::string_view ModuleKey = "advertisement-module";

    void ShowRewardedAd(const std::string& context) override;
    bool RewardedAdReadyToShow() const override { return false; }
    engine::EventToken SubscribeRewardedAdRewarded(AdEventCallback callback) override;
    engine::EventToken SubscribeRewardedAdFinished(AdEventCallback callback) override;
    engine::EventToken SubscribeInterstitialAdTriggered(AdEventCallback callback) override;
    engine::EventToken SubscribeInterstitialAdDismissed(AdEventCallback callback) override;
    ConsentApplicability IsConsentApplicable() const override { return ConsentApplicability::Unknown; }
};

}  // namespace norvo
