/*
 * Passes the events of custom, rewarded, interstitial and banner ads on to the analytics adaptors.
 * Each operation writes its log line first, then gives ForEachAdaptor a name and a lambda that
 * makes the matching call on one adaptor. Nothing is kept between calls here, so the order of
 * events is up to the caller; for full-screen ads a trigger needs its dismissal, as the two switch
 * the session off and on.
 */
#include <string>

#include "engine/log/Log.h"
#include "framework/analytics/AnalyticsManager.h"

// The operations of the ad events: a log line and the hook on every adaptor; a full-screen ad's
// trigger then pauses the framework session and its dismissal continues it. The impressions'
// priority and the banner click's success stop here.

namespace norvo {
namespace {

// Capitalised words for the log, where std::to_string would give 1 or 0.
const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

void Info(const std::string& line) {
    engine::Log::Info(line);
}

}  // namespace

void AnalyticsManager::TrackCustomAdImpression(AdImpressionData data) {
    Info("[TRACK] Custom ad impression");
    // The lambda captures by reference, here and in the operations below, so it may run only while
    // the operation is still on the stack. Each adaptor is handed the same data object.
    ForEachAdaptor("TrackCustomAdImpression", [&](AnalyticsAdaptor& a) { a.TrackCustomAdImpression(data); });
}

void AnalyticsManager::TrackRewardedAdTrigger(const std::string& context, const std::string& adUnit) {
    Info("[TRACK] TrackRewardedAdTrigger");
    ForEachAdaptor("TrackRewardedAdTrigger",
                   [&](AnalyticsAdaptor& a) { a.TrackRewardedAdTrigger(context, adUnit); });
    // The pause comes last, so the adaptors hear of the trigger before the session is paused.
    OnApplicationPause(true);
}

// The last argument has no name because it is not used; a caller may pass any number without
// changing what the adaptors get.
void AnalyticsManager::TrackRewardedAdImpression(const std::string& context, const std::string& network,
                                                 const std::string& placement, double revenue,
                                                 const std::string& adUnit, int) {
    Info("[TRACK] TrackRewardedAdImpression");
    // Revenue goes on as the caller gave it, with no conversion or rounding.
    ForEachAdaptor("TrackRewardedAdImpression", [&](AnalyticsAdaptor& a) {
        a.TrackRewardedAdImpression(context, network, placement, revenue, adUnit);
    });
}

// A click leaves the session as it is: after a trigger it stays paused until the dismissal.
void AnalyticsManager::TrackRewardedAdClick(const std::string& context, const std::string& adUnit) {
    Info("[TRACK] TrackRewardedAdClick");
    ForEachAdaptor("TrackRewardedAdClick",
                   [&](AnalyticsAdaptor& a) { a.TrackRewardedAdClick(context, adUnit); });
}

void AnalyticsManager::TrackRewardedAdDismiss(const std::string& context, const std::string& adUnit) {
    Info("[TRACK] TrackRewardedAdDismiss");
    ForEachAdaptor("TrackRewardedAdDismiss",
                   [&](AnalyticsAdaptor& a) { a.TrackRewardedAdDismiss(context, adUnit); });
    // Runs after the adaptors, so they handle the dismissal before the session continues. Without
    // this call the pause from the trigger would stay in force.
    OnApplicationPause(false);
}

void AnalyticsManager::TrackRewardedAdStatusChanged(const std::string& adUnit, bool status) {
    // The one log line here that carries its arguments. For unit u1 becoming available it ends in
    // "adUnitId:u1:status:True".
    Info("[TRACK] TrackRewardedAdStatusChanged:adUnitId:" + adUnit + ":status:" + TrueFalse(status));
    ForEachAdaptor("TrackRewardedAdStatusChanged",
                   [&](AnalyticsAdaptor& a) { a.TrackRewardedAdStatusChanged(adUnit, status); });
}

// The reward is an event apart from the dismissal and does not continue the session, so a caller
// has to report both.
void AnalyticsManager::TrackRewardedAdReward(const std::string& context, const std::string& adUnit) {
    Info("[TRACK] TrackRewardedAdReward");
    ForEachAdaptor("TrackRewardedAdReward",
                   [&](AnalyticsAdaptor& a) { a.TrackRewardedAdReward(context, adUnit); });
}

// Requests, loads and failures of rewarded ads carry no context, while the interstitial operations
// of the same kind take one as their first argument.
void AnalyticsManager::TrackRewardedAdRequested(const std::string& adUnit, const std::string& keywords) {
    Info("[TRACK] TrackRewardedAdRequested");
    ForEachAdaptor("TrackRewardedAdRequested",
                   [&](AnalyticsAdaptor& a) { a.TrackRewardedAdRequested(adUnit, keywords); });
}

void AnalyticsManager::TrackRewardedAdLoaded(const std::string& adUnit) {
    Info("[TRACK] TrackRewardedAdLoaded");
    ForEachAdaptor("TrackRewardedAdLoaded", [&](AnalyticsAdaptor& a) { a.TrackRewardedAdLoaded(adUnit); });
}

// A failure does not continue the session. If a trigger was reported before it, the pause lasts
// until a dismissal is reported.
void AnalyticsManager::TrackRewardedAdFailed(const std::string& adUnit, const std::string& reason) {
    Info("[TRACK] TrackRewardedAdFailed");
    ForEachAdaptor("TrackRewardedAdFailed",
                   [&](AnalyticsAdaptor& a) { a.TrackRewardedAdFailed(adUnit, reason); });
}

// The log says "Triggered" while the hook's name ends in "Trigger", so a search for one does not
// find the other.
void AnalyticsManager::TrackInterstitialAdTrigger(const std::string& context, const std::string& adUnit) {
    Info("[TRACK] TrackInterstitialAdTriggered");
    ForEachAdaptor("TrackInterstitialAdTrigger",
                   [&](AnalyticsAdaptor& a) { a.TrackInterstitialAdTrigger(context, adUnit); });
    // The same order as for rewarded ads: adaptors first, then the pause.
    OnApplicationPause(true);
}

// The method's name is spelled differently from the log line and the hook. Callers need the
// spelling used here, a search through the logs the other one.
void AnalyticsManager::TrackInsterstitialAdRejected(const std::string& context, const std::string& adUnit,
                                                    const std::string& reason) {
    Info("[TRACK] TrackInterstitialAdRejected");
    // A rejection neither pauses nor continues the session.
    ForEachAdaptor("TrackInterstitialAdRejected",
                   [&](AnalyticsAdaptor& a) { a.TrackInterstitialAdRejected(context, adUnit, reason); });
}

void AnalyticsManager::TrackInterstitialAdImpression(const std::string& context, const std::string& network,
                                                     const std::string& placement, double revenue,
                                                     const std::string& adUnit, int) {
    Info("[TRACK] TrackInterstitialAdImpression");
    // The hook takes five values; the sixth argument ends here, as for rewarded ads.
    ForEachAdaptor("TrackInterstitialAdImpression", [&](AnalyticsAdaptor& a) {
        a.TrackInterstitialAdImpression(context, network, placement, revenue, adUnit);
    });
}

void AnalyticsManager::TrackInterstitialAdClick(const std::string& context, const std::string& adUnit) {
    Info("[TRACK] TrackInterstitialAdClick");
    ForEachAdaptor("TrackInterstitialAdClick",
                   [&](AnalyticsAdaptor& a) { a.TrackInterstitialAdClick(context, adUnit); });
}

void AnalyticsManager::TrackInterstitialAdDismiss(const std::string& context, const std::string& adUnit) {
    Info("[TRACK] TrackInterstitialAdDismiss");
    ForEachAdaptor("TrackInterstitialAdDismiss",
                   [&](AnalyticsAdaptor& a) { a.TrackInterstitialAdDismiss(context, adUnit); });
    // Ends the pause that TrackInterstitialAdTrigger began, once the adaptors have been told.
    OnApplicationPause(false);
}

void AnalyticsManager::TrackInterstitialAdRequested(const std::string& context, const std::string& adUnit,
                                                    const std::string& keywords) {
    Info("[TRACK] TrackInterstitialAdRequested");
    ForEachAdaptor("TrackInterstitialAdRequested",
                   [&](AnalyticsAdaptor& a) { a.TrackInterstitialAdRequested(context, adUnit, keywords); });
}

void AnalyticsManager::TrackInterstitialAdLoaded(const std::string& context, const std::string& adUnit) {
    Info("[TRACK] TrackInterstitialAdLoaded");
    ForEachAdaptor("TrackInterstitialAdLoaded",
                   [&](AnalyticsAdaptor& a) { a.TrackInterstitialAdLoaded(context, adUnit); });
}

// The reason goes to the adaptors but not into the log line, so the log alone shows that a load
// failed and not why.
void AnalyticsManager::TrackInterstitialAdFailed(const std::string& context, const std::string& adUnit,
                                                 const std::string& reason) {
    Info("[TRACK] TrackInterstitialAdFailed");
    ForEachAdaptor("TrackInterstitialAdFailed",
                   [&](AnalyticsAdaptor& a) { a.TrackInterstitialAdFailed(context, adUnit, reason); });
}

// Banner events do not touch the session, so it goes on running while a banner is shown. The hook
// has "Ad" in its name where this method has none.
void AnalyticsManager::TrackBannerImpression(const std::string& network, const std::string& placement,
                                             double revenue, const std::string& adUnit, int) {
    Info("[TRACK] TrackBannerImpression");
    ForEachAdaptor("TrackBannerAdImpression", [&](AnalyticsAdaptor& a) {
        a.TrackBannerAdImpression(network, placement, revenue, adUnit);
    });
}

// Here it is the other way round: the method has "Ad" in its name, the hook and the log line do
// not. The same holds for the loaded and failed events below.
void AnalyticsManager::TrackBannerAdRequested(const std::string& adUnit, const std::string& keywords) {
    Info("[TRACK] TrackBannerRequested");
    ForEachAdaptor("TrackBannerRequested",
                   [&](AnalyticsAdaptor& a) { a.TrackBannerRequested(adUnit, keywords); });
}

void AnalyticsManager::TrackBannerAdLoaded(const std::string& adUnit) {
    Info("[TRACK] TrackBannerLoaded");
    ForEachAdaptor("TrackBannerLoaded", [&](AnalyticsAdaptor& a) { a.TrackBannerLoaded(adUnit); });
}

void AnalyticsManager::TrackBannerAdFailed(const std::string& adUnit, const std::string& reason) {
    Info("[TRACK] TrackBannerFailed");
    ForEachAdaptor("TrackBannerFailed", [&](AnalyticsAdaptor& a) { a.TrackBannerFailed(adUnit, reason); });
}

// The unnamed flag is dropped, so adaptors get the same call for true and for false and cannot
// tell the two apart.
void AnalyticsManager::TrackBannerClick(bool, const std::string& adUnit) {
    Info("[TRACK] TrackBannerClick");
    ForEachAdaptor("TrackBannerClick", [&](AnalyticsAdaptor& a) { a.TrackBannerClick(adUnit); });
}

}  // namespace norvo
