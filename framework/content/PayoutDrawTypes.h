#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/json/JsonFields.h"

namespace norvo {

// How the regular results of a payout draw are chosen.
enum class PayoutDrawMode {
    FullRandom = 0,
    FixedOdds = 1,
    TargetedValue = 2,
};

// A result forced on a given draw number of a context (counted from 1).
struct ScriptedPayoutResult {
    int nthDraw = 0;
    std::string payoutName;

    ScriptedPayoutResult() = default;
    ScriptedPayoutResult(int nth, std::string name) : nthDraw(nth), payoutName(std::move(name)) {}

    QUENDLE_JSON_FIELDS(ScriptedPayoutResult, nthDraw, payoutName)
};

// What one draw slot yielded: the reward and how much of it.
struct PayoutResult {
    std::string payoutName;
    int rewardID = 0;
    int amount = 0;

    PayoutResult() = default;
    PayoutResult(int reward, int count, std::string name)
        : payoutName(std::move(name)), rewardID(reward), amount(count) {}

    friend bool operator==(const PayoutResult&, const PayoutResult&) = default;
};

// A payout draw selected by its context: how many results one draw yields and how they are chosen.
struct PayoutSpecification {
    std::string payoutContext;
    int minItemsPerDraw = 0;
    int maxItemsPerDraw = 0;
    // Names of payout items, in authoring order.
    std::vector<std::string> includedPayoutItems;
    std::vector<ScriptedPayoutResult> scriptedPayouts;
    PayoutDrawMode drawMode = PayoutDrawMode::FullRandom;
    // FixedOdds: copies of the weighted set in a new deck; TargetedValue: the target value.
    int drawModeValue = 0;

    QUENDLE_JSON_FIELDS(PayoutSpecification, payoutContext, minItemsPerDraw, maxItemsPerDraw,
                        includedPayoutItems, scriptedPayouts, drawMode, drawModeValue)
};

}  // namespace norvo
