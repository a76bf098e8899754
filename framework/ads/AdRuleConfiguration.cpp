/*
 * Turns each threshold into a read of one fixed string key, sent through a typed helper to the A/B
 * testing module of the current game manager. No value is kept here, so two calls can differ when
 * the module's values change between them.
 */
#include "framework/ads/AdRuleConfiguration.h"

#include <string_view>

#include "framework/core/IABTestingManager.h"
#include "framework/core/NorvoGameManager.h"

namespace norvo {
namespace {

// Either link can be absent, the game manager or its module; both cases give null, which the
// helpers below turn into their fallback.
IABTestingManager* AB() {
    NorvoGameManager* host = NorvoGameManager::Instance();
    return host != nullptr ? host->ABTestingManager() : nullptr;
}

int Int(std::string_view key) {
    IABTestingManager* ab = AB();
    return ab != nullptr ? ab->GetInt(key) : 0;
}

float Float(std::string_view key) {
    IABTestingManager* ab = AB();
    return ab != nullptr ? ab->GetFloat(key) : 0.0f;
}

bool Bool(std::string_view key) {
    IABTestingManager* ab = AB();
    return ab != nullptr && ab->GetBool(key);
}

}  // namespace

// Keys must match the asset's _variantKey text exactly; this one has a singular "Interstitial",
// unlike the per-day key.
int AdRuleConfiguration::MaxInterstitialsPerSession() const {
    return Int("maxInterstitialPerSession");
}
int AdRuleConfiguration::InterstitialAfterLevel() const {
    return Int("interstitialAfterLevel");
}
int AdRuleConfiguration::InterstitialAdFrequency() const {
    return Int("interstitialAdFrequency");
}
float AdRuleConfiguration::SkipInterstitialBelowProgress() const {
    return Float("skipInterstitialBelowProgress");
}
bool AdRuleConfiguration::SkipAfterRewarded() const {
    return Bool("skipAfterRewarded");
}
// The key lacks the "In" of the method name.
int AdRuleConfiguration::SecondsBeforeFirstInterstitialInFirstSession() const {
    return Int("secondsBeforeFirstInterstitialFirstSession");
}
int AdRuleConfiguration::SecondsBeforeFirstInterstitial() const {
    return Int("secondsBeforeFirstInterstitial");
}
int AdRuleConfiguration::MaxInterstitialsPerDay() const {
    return Int("maxInterstitialsPerDay");
}
int AdRuleConfiguration::SecondsNeededForNextInterstitial() const {
    return Int("secondsNeededForNextInterstitial");
}
float AdRuleConfiguration::BannerRefreshInterval() const {
    return Float("bannerRefreshInterval");
}
bool AdRuleConfiguration::UseAutoRefresh() const {
    return Bool("useBannerAutorefresh");
}
float AdRuleConfiguration::DelaySecondsAfterLevelFail() const {
    return Float("delaySecondsAfterLevelFail");
}

}  // namespace norvo
