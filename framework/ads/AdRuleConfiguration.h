#pragma once

namespace norvo {

// The interstitial rules' thresholds: each getter is a fresh read from the A/B testing module, so
// the override set in force at the moment of the call decides. Without that module every read is
// 0 or false.
class AdRuleConfiguration final {
public:
    int MaxInterstitialsPerSession() const;
    int InterstitialAfterLevel() const;
    int InterstitialAdFrequency() const;
    float SkipInterstitialBelowProgress() const;
    bool SkipAfterRewarded() const;
    int SecondsBeforeFirstInterstitialInFirstSession() const;
    int SecondsBeforeFirstInterstitial() const;
    int MaxInterstitialsPerDay() const;
    int SecondsNeededForNextInterstitial() const;
    float BannerRefreshInterval() const;
    bool UseAutoRefresh() const;
    float DelaySecondsAfterLevelFail() const;
};

}  // namespace norvo
