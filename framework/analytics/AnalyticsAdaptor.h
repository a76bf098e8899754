#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/AdEvents.h"
#include "framework/core/ConsentTypes.h"
#include "framework/core/ModellingAdType.h"
#include "framework/core/SDKInitializationStep.h"

namespace norvo {

// A payload as the framework's game and UI events carry it: positional texts, numbers in the
// invariant culture, booleans "True" or "False".
using AnalyticsEventData = std::vector<std::string>;
// A user model's feature values by feature name.
using AnalyticsFeatureValues = std::map<std::string, std::string>;

// The base of every analytics service adaptor. The analytics module calls the hooks; each
// adaptor overrides those its service records, and a hook left alone drops the event for that
// service. An adaptor takes events from the moment the module subscribes, ready or not: the
// concrete adaptors hold them in their own AnalyticsEventQueue until they are ready.
//
// Adaptors live for the whole run. The module calls Activate, then SetUserId (when the platform
// user id is known, else after each later platform login), then ClearQueue, each time the
// adaptor's start-up step finishes. Ad hooks, and the pause and session hooks an ad sets off,
// run on the thread that raised the ad event; the rest on the main thread. Nothing here locks.
class AnalyticsAdaptor {
public:
    // name: the adaptor asset's name, for log lines; step: the start-up step after whose
    // finish the adaptor's service can take events.
    AnalyticsAdaptor(std::string name, std::shared_ptr<SDKInitializationStep> step);
    virtual ~AnalyticsAdaptor() = default;
    AnalyticsAdaptor(const AnalyticsAdaptor&) = delete;
    AnalyticsAdaptor& operator=(const AnalyticsAdaptor&) = delete;

    const std::string& Name() const { return _name; }
    const std::shared_ptr<SDKInitializationStep>& InitStep() const { return initStep; }
    // Only the analytics module calls it, once each time the step finishes.
    void Activate() { isAdaptorReady = true; }

    virtual bool IsAdaptorReady() const { return isAdaptorReady; }
    virtual void SetUserId(const std::string& userId) { (void)userId; }
    virtual void ClearQueue() {}
    virtual void OnApplicationPause(bool pauseStatus) { (void)pauseStatus; }
    virtual void TrackLevelStart(const AnalyticsEventData& eventData) { (void)eventData; }
    virtual void TrackLevelComplete(const AnalyticsEventData& eventData) { (void)eventData; }
    virtual void TrackLevelFail(const AnalyticsEventData& eventData) { (void)eventData; }
    virtual void TrackCustomEvent(const AnalyticsEventData& eventData) { (void)eventData; }
    virtual void TrackLevelProgress(const AnalyticsEventData& eventData) { (void)eventData; }
    virtual void TrackLevelResumed(const AnalyticsEventData& eventData) { (void)eventData; }
    virtual void TrackIAPRequested(const AnalyticsEventData& eventData) { (void)eventData; }
    virtual void TrackIAPResponse(const AnalyticsEventData& eventData) { (void)eventData; }
    virtual void TrackSubscriptionRequested(const AnalyticsEventData& eventData) { (void)eventData; }
    virtual void TrackSubscriptionResponse(const AnalyticsEventData& eventData) { (void)eventData; }
    virtual void TrackResourceProgression(int amount) { (void)amount; }
    virtual void TrackResourceAd(int amount) { (void)amount; }
    virtual void TrackCustomAdImpression(AdImpressionData adImpressionData) { (void)adImpressionData; }
    virtual void TrackRewardedAdTrigger(const std::string& rewardType, const std::string& adUnitID);
    virtual void TrackRewardedAdImpression(const std::string& rewardType, const std::string& adNetwork,
                                           const std::string& placementId, double revenue,
                                           const std::string& adUnitID);
    virtual void TrackRewardedAdClick(const std::string& rewardType, const std::string& adUnitID);
    virtual void TrackRewardedAdDismiss(const std::string& rewardType, const std::string& adUnitID);
    virtual void TrackRewardedAdStatusChanged(const std::string& adUnitId, bool status);
    virtual void TrackRewardedAdReward(const std::string& rewardType, const std::string& adUnitID);
    virtual void TrackRewardedAdRequested(const std::string& adUnitID, const std::string& keywords);
    virtual void TrackRewardedAdLoaded(const std::string& adUnitID) { (void)adUnitID; }
    virtual void TrackRewardedAdFailed(const std::string& adUnitID, const std::string& reason);
    virtual void TrackInterstitialAdTrigger(const std::string& context, const std::string& adUnitID);
    virtual void TrackInterstitialAdRejected(const std::string& context, const std::string& adUnitID,
                                             const std::string& reason);
    virtual void TrackInterstitialAdImpression(const std::string& context, const std::string& adNetwork,
                                               const std::string& placementId, double revenue,
                                               const std::string& adUnitID);
    virtual void TrackInterstitialAdClick(const std::string& context, const std::string& adUnitID);
    virtual void TrackInterstitialAdDismiss(const std::string& context, const std::string& adUnitID);
    virtual void TrackInterstitialAdRequested(const std::string& context, const std::string& adUnitID,
                                              const std::string& keywords);
    virtual void TrackInterstitialAdLoaded(const std::string& context, const std::string& adUnitID);
    virtual void TrackInterstitialAdFailed(const std::string& context, const std::string& adUnitID,
                                           const std::string& reason);
    virtual void TrackSettingsVibrationClick(const AnalyticsEventData& eventData) { (void)eventData; }
    virtual void TrackSettingsSoundClick(const AnalyticsEventData& eventData) { (void)eventData; }
    virtual void TrackSettingsGDPRClick(const AnalyticsEventData& eventData) { (void)eventData; }
    virtual void SetConsent(bool consentGranted) { isConsentGranted = consentGranted; }
    virtual void TrackBannerAdImpression(const std::string& adNetwork, const std::string& placementId,
                                         double revenue, const std::string& adUnitID);
    virtual void TrackBannerRequested(const std::string& adUnitID, const std::string& keywords);
    virtual void TrackBannerLoaded(const std::string& adUnitID) { (void)adUnitID; }
    virtual void TrackBannerFailed(const std::string& adUnitID, const std::string& reason);
    virtual void TrackBannerClick(const std::string& adUnitID) { (void)adUnitID; }
    virtual void TrackAdRequestTimeout(AdType adType) { (void)adType; }
    virtual void TrackSessionStart(const std::string& sdkVersion, const std::string& sessionID,
                                   const std::string& startTime, const std::string& freshMemory,
                                   const std::string& sessionNo);
    virtual void TrackSessionEnd(const std::string& sdkVersion, const std::string& sessionID,
                                 const std::string& endTime, const std::string& duration,
                                 const std::string& sessionNo);
    virtual void TrackSessionContinue(const std::string& sdkVersion, const std::string& sessionID,
                                      const std::string& continueTime, const std::string& duration,
                                      const std::string& freshMemory, const std::string& sessionNo);
    virtual void TrackSessionPause(const std::string& sdkVersion, const std::string& sessionID,
                                   const std::string& pauseTime, const std::string& duration,
                                   const std::string& sessionNo);
    virtual void TrackConsentStatusChange(ConsentChangeReason reason, ConsentApplicability applicability,
                                          bool analyticsConsent, bool adConsent);
    virtual void TrackConsentPopupOpen(const std::string& reason) { (void)reason; }
    virtual void TrackHardcoreUserModel(const std::string& probability,
                                        const AnalyticsFeatureValues& featureValues);
    virtual void TrackHighValueUserModel(const std::string& probability,
                                         const AnalyticsFeatureValues& featureValues);
    virtual void TrackAdChurnModel(const std::string& pAdChurn, const std::string& pIntAdChurn,
                                   const std::string& pRewAdChurn, const std::string& pAdChurnNoReturn,
                                   const std::string& pIntAdChurnNoReturn,
                                   const std::string& pRewAdChurnNoReturn);
    virtual void TrackAdChurnSegments(const std::string& pSerialChurner, const std::string& pAdTolerator,
                                      const std::string& pIntAdChurn, const std::string& pIntAdChurnNoReturn);
    virtual void TrackSessionStateUpdate(const AnalyticsEventData& eventData) { (void)eventData; }
    virtual void TrackLevelStateUpdate(const AnalyticsEventData& eventData) { (void)eventData; }
    virtual void TrackSignUp(const std::string& appVersion, const std::string& deviceModel);
    // The advertising id is the player's: an adaptor never writes it to a log line.
    virtual void TrackIDFAResponse(const std::string& advertisingId, const std::string& trackingEnabled,
                                   const std::string& errorMsg);
    virtual void TrackNorvoConsentPopupOpened(const AnalyticsEventData& eventData) { (void)eventData; }
    virtual void TrackNorvoConsentPopupResult(const AnalyticsEventData& eventData) { (void)eventData; }
    virtual void TrackATTPopupOpened() {}
    virtual void TrackATTPopupResult(const AnalyticsEventData& eventData) { (void)eventData; }
    virtual void TrackATTBypassResult(const AnalyticsEventData& eventData) { (void)eventData; }
    virtual void TrackFakeNativeConsentPopupOpened() {}
    virtual void TrackFakeNativeConsentPopupResult(const AnalyticsEventData& eventData) { (void)eventData; }
    // A one-element array: the whole remote configuration as JSON.
    virtual void TrackRemoteConfigValues(const AnalyticsEventData& eventData) { (void)eventData; }
    virtual void TrackExternalEvent(const AnalyticsEventData& eventData) { (void)eventData; }

protected:
    std::shared_ptr<SDKInitializationStep> initStep;
    // The last analytics consent handed over by SetConsent; the base never reads it.
    bool isConsentGranted = true;
    // Set by Activate, or by a concrete adaptor that knows its service is up; never set back.
    bool isAdaptorReady = false;

private:
    std::string _name;
};

}  // namespace norvo
