#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/event/EventToken.h"
#include "framework/ads/AdEventHub.h"
#include "framework/ads/AdRuleConfiguration.h"
#include "framework/ads/IAdProviderAdapter.h"
#include "framework/ads/InterstitialRuleChain.h"
#include "framework/core/AdSettings.h"
#include "framework/core/GameEvent.h"
#include "framework/core/ModuleBase.h"

namespace norvo {

// The ad module: rewarded, interstitial and banner shows through its provider adapter, the play
// state the interstitial rules read (from the level events), and the ad event hub. The switch
// (ads enabled) is read at every call; the adapter starts and loads whatever it says. Main thread.
class AdManager : public ModuleBase<IAdSettings>, public AdEventHub, public IAdManager, public AdModule {
public:
    using AdapterFactory = std::function<std::shared_ptr<IAdProviderAdapter>(IAdEventHub& hub)>;

    // By default the ad-mediation adapter; a factory that makes none leaves the module without a
    // provider (nothing is ever ready).
    explicit AdManager(AdapterFactory makeAdapter = {});
    ~AdManager() override;

    void Initialize(std::shared_ptr<IAdSettings> settings) override;

    std::chrono::system_clock::time_point LastFailTime() const override { return _lastFailTime; }
    int GamesPlayedSinceLastInterstitial() const override { return _gamesPlayedSinceLastInterstitial; }
    int LastPlayedLevel() const override { return _lastPlayedLevel; }
    bool CurrentRewardedWatchStatus() const override { return _currentRewardedWatchStatus; }
    float CurrentProgressLevel() const override { return _currentProgressLevel; }

    void ShowRewardedAd(const std::string& context) override;
    bool RewardedAdReadyToShow() const override;
    bool ShowInterstitialAd() override { return ShowInterstitialAd(InterstitialAdContext::Default); }
    bool ShowInterstitialAd(InterstitialAdContext context) override;
    bool InterstitialAdReadyToShow() override {
        return InterstitialAdReadyToShow(InterstitialAdContext::Default);
    }
    bool InterstitialAdReadyToShow(InterstitialAdContext context);
    float GetBannerHeight(float width) const override;
    void ShowBannerAd(BannerPosition position, int width, int height) override;
    void HideBannerAd() override;
    ConsentApplicability IsConsentApplicable() const override;
    const AdRuleConfiguration* AdConfiguration() const override { return _configuration.get(); }
    // Runs the interstitial chain of the context; with "useMLConfigs" on it first switches the
    // remote override set by the ad-tolerator result, on every run.
    InterstitialRuleResult CheckNorvoSDKInterstitialRules(InterstitialAdContext context);

    InterstitialRuleChain& InterstitialRules() { return _rules; }
    const std::shared_ptr<IAdProviderAdapter>& Adapter() const { return _adProvider; }

private:
    void OnModuleStepInitialized();
    void OnLevelStarted(const GameEventData* data);
    void OnLevelPassed();
    void OnLevelFailed(const GameEventData* data);
    void OnSessionStart();
    void OnRewardedAdRewarded(const std::string& context);
    std::string InterstitialAdUnitId() const;

    AdapterFactory _makeAdapter;
    std::shared_ptr<IAdProviderAdapter> _adProvider;
    engine::EventToken _bannerVisibilityBinding;
    engine::EventToken _moduleStepListener;
    InterstitialRuleChain _rules;
    std::unique_ptr<AdRuleConfiguration> _configuration;
    bool _wired = false;
    int _gamesPlayedSinceLastInterstitial = 0;
    int _lastPlayedLevel = 0;
    bool _currentRewardedWatchStatus = false;
    bool _lastLevelFailed = false;
    float _currentProgressLevel = 0.0f;
    std::chrono::system_clock::time_point _lastFailTime = std::chrono::system_clock::time_point::min();
    std::chrono::system_clock::time_point _currentFailTime = std::chrono::system_clock::time_point::min();
};

}  // namespace norvo
