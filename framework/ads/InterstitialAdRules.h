#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ads/AdRuleConfiguration.h"

namespace norvo {

// One rule of the interstitial chain: true lets the interstitial through; false gives a reason
// for the log (debug) and one for the Rejected event. Each check reads its inputs and threshold
// anew: the tracking record and the ad module's play state of the host, and the configuration.
class InterstitialAdRule {
public:
    explicit InterstitialAdRule(const AdRuleConfiguration& configuration) : _configuration(configuration) {}
    virtual ~InterstitialAdRule() = default;
    virtual bool CheckRule(std::string& rejectReasonDebug, std::string& rejectReason) const = 0;

protected:
    const AdRuleConfiguration& Configuration() const { return _configuration; }

private:
    const AdRuleConfiguration& _configuration;
};

#define NORVO_INTERSTITIAL_RULE(Name)                                                             \
    class Name final : public InterstitialAdRule {                                                \
    public:                                                                                       \
        using InterstitialAdRule::InterstitialAdRule;                                             \
        bool CheckRule(std::string& rejectReasonDebug, std::string& rejectReason) const override; \
    };
NORVO_INTERSTITIAL_RULE(SecondsBeforeFirstInterstitialFirstSession)
NORVO_INTERSTITIAL_RULE(SecondsBeforeFirstInterstitial)
NORVO_INTERSTITIAL_RULE(SecondsNeededForNextInterstitial)
NORVO_INTERSTITIAL_RULE(MaxInterstitialsPerDay)
NORVO_INTERSTITIAL_RULE(MaxInterstitialsPerSession)
NORVO_INTERSTITIAL_RULE(DelaySecondsAfterLevelFail)
NORVO_INTERSTITIAL_RULE(InterstitialAfterLevel)
NORVO_INTERSTITIAL_RULE(InterstitialAdFrequency)
NORVO_INTERSTITIAL_RULE(SkipAfterRewarded)
NORVO_INTERSTITIAL_RULE(SkipBelowProgress)
#undef NORVO_INTERSTITIAL_RULE

// The default context's ten rules, in chain order.
std::vector<std::shared_ptr<const InterstitialAdRule>> DefaultInterstitialRules(
    const AdRuleConfiguration& configuration);

}  // namespace norvo
