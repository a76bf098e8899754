#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/AdEvents.h"

namespace norvo {

// One rule's verdict on an interstitial: pass, or reject with a reason for the log (debug) and
// one for the Rejected event.
struct InterstitialRuleResult {
    bool pass = true;
    std::string debugReason;
    std::string reason;

    static InterstitialRuleResult Reject(std::string debugReason, std::string reason) {
        return {false, std::move(debugReason), std::move(reason)};
    }
};

using InterstitialRule = std::function<InterstitialRuleResult()>;

// The ordered rules of each interstitial context; the first rule that rejects decides. The lists
// start empty: the ad module's wiring gives the default context its ten rules.
class InterstitialRuleChain final {
public:
    void Add(InterstitialAdContext context, InterstitialRule rule) {
        _rules[static_cast<std::size_t>(context)].push_back(std::move(rule));
    }

    // Switched off, every context is rejected before any rule runs.
    InterstitialRuleResult Check(InterstitialAdContext context, bool advertisementEnabled) const {
        if (!advertisementEnabled) {
            return InterstitialRuleResult::Reject("Ad Management Disabled, unable to show interstitial ad.",
                                                  "Ad Management Disabled");
        }
        for (const InterstitialRule& rule : _rules[static_cast<std::size_t>(context)]) {
            InterstitialRuleResult result = rule();
            if (!result.pass) {
                return result;
            }
        }
        return {};
    }

private:
    std::array<std::vector<InterstitialRule>, 3> _rules;
};

}  // namespace norvo
