/*
 * Answers ad calls in a build without the ad module: showing an ad writes a log line, and
 * subscribing drops the callback. Code that waits for a finished event after ShowRewardedAd would
 * wait for ever, so check RewardedAdReadyToShow first.
 */
#include "framework/core/AdManager.h"

#include "engine/log/Log.h"

namespace norvo {

void AdManager::ShowRewardedAd(const std::string& context) {
    engine::Log::Info("[AD MANAGEMENT] No rewarded ad for \"" + context +
                      "\": the ad module is not in this build");
}

engine::EventToken AdManager::SubscribeRewardedAdRewarded(AdEventCallback callback) {
    (void)callback;
    // A default token, tied to no subscription because the callback was not kept.
    return {};
}

engine::EventToken AdManager::SubscribeRewardedAdFinished(AdEventCallback callback) {
    (void)callback;
    return {};
}

engine::EventToken AdManager::SubscribeInterstitialAdTriggered(AdEventCallback callback) {
    (void)callback;
    return {};
}

engine::EventToken AdManager::SubscribeInterstitialAdDismissed(AdEventCallback callback) {
    (void)callback;
    return {};
}

}  // namespace norvo
