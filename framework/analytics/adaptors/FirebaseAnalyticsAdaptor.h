/*
 * Declares an analytics adaptor whose hooks turn game events into a name with typed parameters for
 * the app-analytics service. A hook that accepts its payload makes an EventArgs, which goes
 * through one shared queue on its way to the service. Events tracked before the adaptor is active
 * stay in that queue until ClearQueue is called, since activation alone does not release them. The
 * user id takes a separate path that does not wait for activation.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/app_analytics/AppAnalytics.h"
#include "framework/analytics/AnalyticsAdaptor.h"
#include "framework/analytics/AnalyticsEventQueue.h"

namespace norvo {

// Reports the framework's tracked events to the app-analytics service with typed parameters (text,
// 64-bit integer, double) and the service's own names for levels, currency and ad revenue, each
// event built when its hook runs and held until the adaptor is ready. Level hooks send their
// fixed parameters and the complete pairs of their tail; a custom or external event whose pairs do
// not come out even, and a payload whose fixed items do not read (a level that is not an integer,
// a flag that is not "True" or "False", too few items), send nothing; each is logged as not
// constructed properly. It also files the crash reporter's reports under the platform's user id.
class FirebaseAnalyticsAdaptor final : public AnalyticsAdaptor {
public:
    // Runs an action on the main thread: the platform layer's queue unless a test gives another.
    using MainThreadRunner = std::function<void(std::function<void()>)>;

    // One event in a form that can wait in the queue. It owns its name and parameters, because the
    // texts a hook receives by reference may be gone by the time the event is delivered.
    struct EventArgs {
        std::string eventId;
        // Left unset for an event that is only a name, which keeps that case distinct from an
        // event with an empty parameter list.
        std::optional<std::vector<device::AnalyticsParameter>> parameters;
    };

    // The service is shared with the caller. The step may be null, as in the tests, which then
    // call Activate() themselves. An action handed to the runner may run later than the call that
    // made it, so it must not rely on references to that call's arguments.
    FirebaseAnalyticsAdaptor(std::string name, std::shared_ptr<SDKInitializationStep> step,
                             std::shared_ptr<device::AppAnalytics> service,
                             MainThreadRunner runFromMainThread = {});

    // Passes the id to the service during the call, even before activation, but leaves the crash
    // reporter's copy to an action given to the main-thread runner. Until that action has run, the
    // crash reporter still holds its earlier id. The id is kept out of the log.
    void SetUserId(const std::string& userId) override;
    // Sends the held events in the order they were tracked and forgets them, so a second call
    // sends nothing more. An event tracked after activation but before this call goes out ahead of
    // the held ones.
    void ClearQueue() override;

    // Items 0 and 1 are the level and the score, both integers, and name and value pairs follow.
    // {"3", "40", "a", "1", "b"} sends level 3, score 40 and a=1; the lone "b" is dropped and
    // logged, but the event still goes out.
    void TrackLevelStart(const AnalyticsEventData& eventData) override;
    // Reads its payload as the level start does, but the event is named level_up.
    void TrackLevelComplete(const AnalyticsEventData& eventData) override;
    // The second item is a progress number. If it does not read, as in {"3", "half"}, the event
    // goes out with 0.0 and nothing is logged; a level that does not read still stops it.
    void TrackLevelFail(const AnalyticsEventData& eventData) override;
    // Item 0 is the event's name and the rest are name and value pairs. A name alone is a valid
    // event without parameters, while {"id", "name"} sends nothing, unlike a level hook, which
    // would drop only the unpaired item.
    void TrackCustomEvent(const AnalyticsEventData& eventData) override;
    void TrackLevelProgress(const AnalyticsEventData& eventData) override;
    void TrackLevelResumed(const AnalyticsEventData& eventData) override;
    void TrackIAPRequested(const AnalyticsEventData& eventData) override;
    // Expects seven items with the receipt first. The receipt is left out of the event, and the
    // amount is sent as text, not as a number.
    void TrackIAPResponse(const AnalyticsEventData& eventData) override;
    void TrackSubscriptionRequested(const AnalyticsEventData& eventData) override;
    void TrackSubscriptionResponse(const AnalyticsEventData& eventData) override;
    void TrackResourceProgression(int amount) override;
    void TrackResourceAd(int amount) override;
    void TrackCustomAdImpression(AdImpressionData adImpressionData) override;
    void TrackRewardedAdTrigger(const std::string& rewardType, const std::string& adUnitID) override;
    void TrackRewardedAdImpression(const std::string& rewardType, const std::string& adNetwork,
                                   const std::string& placementId, double revenue,
                                   const std::string& adUnitID) override;
    void TrackRewardedAdClick(const std::string& rewardType, const std::string& adUnitID) override;
    void TrackRewardedAdDismiss(const std::string& rewardType, const std::string& adUnitID) override;
    void TrackRewardedAdStatusChanged(const std::string& adUnitId, bool status) override;
    void TrackRewardedAdReward(const std::string& rewardType, const std::string& adUnitID) override;
    void TrackRewardedAdRequested(const std::string& adUnitID, const std::string& keywords) override;
    void TrackRewardedAdLoaded(const std::string& adUnitID) override;
    void TrackRewardedAdFailed(const std::string& adUnitID, const std::string& reason) override;
    void TrackInterstitialAdTrigger(const std::string& context, const std::string& adUnitID) override;
    void TrackInterstitialAdRejected(const std::string& context, const std::string& adUnitID,
                                     const std::string& reason) override;
    void TrackInterstitialAdImpression(const std::string& context, const std::string& adNetwork,
                                       const std::string& placementId, double revenue,
                                       const std::string& adUnitID) override;
    void TrackInterstitialAdClick(const std::string& context, const std::string& adUnitID) override;
    void TrackInterstitialAdDismiss(const std::string& context, const std::string& adUnitID) override;
    void TrackInterstitialAdRequested(const std::string& context, const std::string& adUnitID,
                                      const std::string& keywords) override;
    void TrackInterstitialAdLoaded(const std::string& context, const std::string& adUnitID) override;
    void TrackInterstitialAdFailed(const std::string& context, const std::string& adUnitID,
                                   const std::string& reason) override;
    void TrackSettingsVibrationClick(const AnalyticsEventData& eventData) override;
    // The flag chooses the event's name instead of becoming a parameter: "False" logs
    // Settings_Sound_Off_Click. A text such as "off" does not count as a flag and is reported as
    // malformed.
    void TrackSettingsSoundClick(const AnalyticsEventData& eventData) override;
    void TrackSettingsGDPRClick(const AnalyticsEventData& eventData) override;
    void TrackBannerAdImpression(const std::string& adNetwork, const std::string& placementId, double revenue,
                                 const std::string& adUnitID) override;
    void TrackBannerRequested(const std::string& adUnitID, const std::string& keywords) override;
    void TrackBannerLoaded(const std::string& adUnitID) override;
    void TrackBannerFailed(const std::string& adUnitID, const std::string& reason) override;
    void TrackBannerClick(const std::string& adUnitID) override;
    // The ad type selects the event's name. A value outside the known types sends nothing and is
    // not logged as malformed, since no payload is involved.
    void TrackAdRequestTimeout(AdType adType) override;
    void TrackSessionStart(const std::string& sdkVersion, const std::string& sessionID,
                           const std::string& startTime, const std::string& freshMemory,
                           const std::string& sessionNo) override;
    void TrackSessionEnd(const std::string& sdkVersion, const std::string& sessionID,
                         const std::string& endTime, const std::string& duration,
                         const std::string& sessionNo) override;
    void TrackSessionContinue(const std::string& sdkVersion, const std::string& sessionID,
                              const std::string& continueTime, const std::string& duration,
                              const std::string& freshMemory, const std::string& sessionNo) override;
    void TrackSessionPause(const std::string& sdkVersion, const std::string& sessionID,
                           const std::string& pauseTime, const std::string& duration,
                           const std::string& sessionNo) override;
    void TrackConsentStatusChange(ConsentChangeReason reason, ConsentApplicability applicability,
                                  bool analyticsConsent, bool adConsent) override;
    void TrackConsentPopupOpen(const std::string& reason) override;
    void TrackHardcoreUserModel(const std::string& probability,
                                const AnalyticsFeatureValues& featureValues) override;
    void TrackAdChurnSegments(const std::string& pSerialChurner, const std::string& pAdTolerator,
                              const std::string& pIntAdChurn,
                              const std::string& pIntAdChurnNoReturn) override;
    void TrackSignUp(const std::string& appVersion, const std::string& deviceModel) override;
    void TrackIDFAResponse(const std::string& advertisingId, const std::string& trackingEnabled,
                           const std::string& errorMsg) override;
    void TrackNorvoConsentPopupOpened(const AnalyticsEventData& eventData) override;
    void TrackNorvoConsentPopupResult(const AnalyticsEventData& eventData) override;
    void TrackATTPopupOpened() override;
    void TrackATTPopupResult(const AnalyticsEventData& eventData) override;
    void TrackATTBypassResult(const AnalyticsEventData& eventData) override;
    void TrackFakeNativeConsentPopupOpened() override;
    void TrackFakeNativeConsentPopupResult(const AnalyticsEventData& eventData) override;
    void TrackRemoteConfigValues(const AnalyticsEventData& eventData) override;
    void TrackExternalEvent(const AnalyticsEventData& eventData) override;

private:
    using Parameters = std::vector<device::AnalyticsParameter>;

    void SendEvent(const std::string& eventId);
    void SendEvent(const std::string& eventId, Parameters parameters);
    // The queue's delivery callback calls this overload, so it has to end at the service; handing
    // the event back to the queue from here would send it round again.
    void SendEvent(const EventArgs& event);
    // The level hooks: `fixed` then the tail's complete pairs from `pairsFrom`, as texts.
    void SendLevelEvent(const std::string& eventId, Parameters fixed, const AnalyticsEventData& eventData,
                        std::size_t pairsFrom);
    void SendNamedByPayload(const AnalyticsEventData& eventData);
    // The items under the keys as texts; a payload shorter than the keys sends nothing.
    void SendItems(const std::string& eventId, const AnalyticsEventData& eventData,
                   const std::vector<std::pair<std::string, std::size_t>>& keys);
    static void ReportMalformed();

    std::shared_ptr<device::AppAnalytics> _service;
    MainThreadRunner _runFromMainThread;
    // The callback holds this adaptor's address, so the adaptor has to stay where it was built: a
    // copied queue would go on calling the first object. Being declared after _service, the queue
    // is also destroyed before it.
    AnalyticsEventQueue<EventArgs> _queuedEvents{[this](const EventArgs& event) { SendEvent(event); }};
};

}  // namespace norvo
