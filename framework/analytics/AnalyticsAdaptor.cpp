/*
 * Gives the base adaptor its constructor and do-nothing defaults, so a concrete adaptor overrides
 * just the hooks its service records. A call made through the base reaches the override if there
 * is one and otherwise ends in an empty body. These bodies read neither readiness nor consent and
 * queue nothing, so an event dropped here leaves no trace and cannot be replayed later.
 */
#include "framework/analytics/AnalyticsAdaptor.h"

#include <utility>

namespace norvo {

// The hooks with several arguments have their empty bodies here; their parameters stay unnamed.
using Text = const std::string&;

// Both arguments are taken by value and moved into the members. The step may be null: it is only
// stored here, not dereferenced.
AnalyticsAdaptor::AnalyticsAdaptor(std::string name, std::shared_ptr<SDKInitializationStep> step)
    : initStep(std::move(step)), _name(std::move(name)) {}

// Text is the same type the header spells out, so each definition matches its declaration. If a
// parameter type changes in the header, it must change here too, or the definition matches no
// declared member and does not compile.
void AnalyticsAdaptor::TrackRewardedAdTrigger(Text, Text) {}
void AnalyticsAdaptor::TrackRewardedAdImpression(Text, Text, Text, double, Text) {}
void AnalyticsAdaptor::TrackRewardedAdClick(Text, Text) {}
void AnalyticsAdaptor::TrackRewardedAdDismiss(Text, Text) {}
void AnalyticsAdaptor::TrackRewardedAdStatusChanged(Text, bool) {}
void AnalyticsAdaptor::TrackRewardedAdReward(Text, Text) {}
void AnalyticsAdaptor::TrackRewardedAdRequested(Text, Text) {}
void AnalyticsAdaptor::TrackRewardedAdFailed(Text, Text) {}
void AnalyticsAdaptor::TrackInterstitialAdTrigger(Text, Text) {}
void AnalyticsAdaptor::TrackInterstitialAdRejected(Text, Text, Text) {}
void AnalyticsAdaptor::TrackInterstitialAdImpression(Text, Text, Text, double, Text) {}
void AnalyticsAdaptor::TrackInterstitialAdClick(Text, Text) {}
void AnalyticsAdaptor::TrackInterstitialAdDismiss(Text, Text) {}
void AnalyticsAdaptor::TrackInterstitialAdRequested(Text, Text, Text) {}
void AnalyticsAdaptor::TrackInterstitialAdLoaded(Text, Text) {}
void AnalyticsAdaptor::TrackInterstitialAdFailed(Text, Text, Text) {}
void AnalyticsAdaptor::TrackBannerAdImpression(Text, Text, double, Text) {}
void AnalyticsAdaptor::TrackBannerRequested(Text, Text) {}
void AnalyticsAdaptor::TrackBannerFailed(Text, Text) {}
void AnalyticsAdaptor::TrackSessionStart(Text, Text, Text, Text, Text) {}
void AnalyticsAdaptor::TrackSessionEnd(Text, Text, Text, Text, Text) {}
void AnalyticsAdaptor::TrackSessionContinue(Text, Text, Text, Text, Text, Text) {}
void AnalyticsAdaptor::TrackSessionPause(Text, Text, Text, Text, Text) {}
void AnalyticsAdaptor::TrackConsentStatusChange(ConsentChangeReason, ConsentApplicability, bool, bool) {}
void AnalyticsAdaptor::TrackHardcoreUserModel(Text, const AnalyticsFeatureValues&) {}
void AnalyticsAdaptor::TrackHighValueUserModel(Text, const AnalyticsFeatureValues&) {}
void AnalyticsAdaptor::TrackAdChurnModel(Text, Text, Text, Text, Text, Text) {}
void AnalyticsAdaptor::TrackAdChurnSegments(Text, Text, Text, Text) {}
void AnalyticsAdaptor::TrackSignUp(Text, Text) {}
void AnalyticsAdaptor::TrackIDFAResponse(Text, Text, Text) {}

}  // namespace norvo
