/*
 * Declares an adaptor that converts each tracking hook into an event id with an ordered string map
 * and passes it through a readiness queue to a replaceable sink. The two SendEvent overloads are
 * the two ends of that queue: hooks call the one with an id and parameters, and the queue calls
 * the one with an EventArgs. Hooks with typed arguments build their map directly, while those with
 * AnalyticsEventData read items by position and go through the private helpers or check item 0
 * themselves. The queue and the sink are the only state the class adds.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/analytics/AnalyticsAdaptor.h"
#include "framework/analytics/AnalyticsEventQueue.h"
#include "platform_clients/core/OrderedStringMap.h"

namespace norvo {

// Reports the framework's tracked events to the publisher's backend through the platform layer,
// under the backend's own event names and keys (inconsistencies included), each event built when
// its hook runs and held until the adaptor is ready. A payload that cannot be read as its hook's
// layout (a pair tail that ends on a name or repeats a key, too few items, a flag that is not
// "True" or "False") is logged as not constructed properly and sends nothing.
class NorvoPlatformAnalyticsAdaptor final : public AnalyticsAdaptor {
public:
    // Where events go: the run's platform layer unless a test gives another.
    using Sink =
        std::function<void(const std::string& eventId, platform_clients::OrderedStringMap parameters)>;

    // One event as it waits in the queue. Both members are held by value, so it stays usable after
    // the hook's arguments are gone. nullopt marks an event without parameters.
    struct EventArgs {
        std::string eventId;
        std::optional<platform_clients::OrderedStringMap> parameters;
    };

    // An empty sink, the default, selects the platform layer. A given one replaces it for the
    // adaptor's whole life, as nothing assigns _sink later.
    NorvoPlatformAnalyticsAdaptor(std::string name, std::shared_ptr<SDKInitializationStep> step,
                                  Sink sink = {});

    // Queued route, used by the hooks. A map and nullopt both convert to the optional; the number
    // of arguments tells this overload from the next.
    void SendEvent(const std::string& eventId, std::optional<platform_clients::OrderedStringMap> parameters);
    // Direct route to the sink, meant for the queue's callback. An event passed here is not held,
    // whatever the adaptor's state.
    void SendEvent(const EventArgs& event);
    void ClearQueue() override;

    // Level payloads are positional: item 0 is the level, item 1 a score or a progression, and
    // resume adds its source as item 2. Anything after that is read as name and value pairs.
    void TrackLevelStart(const AnalyticsEventData& eventData) override;
    void TrackLevelComplete(const AnalyticsEventData& eventData) override;
    void TrackLevelFail(const AnalyticsEventData& eventData) override;
    // Item 0 is the event name here and in TrackExternalEvent, optionally followed by pairs.
    void TrackCustomEvent(const AnalyticsEventData& eventData) override;
    void TrackLevelProgress(const AnalyticsEventData& eventData) override;
    void TrackLevelResumed(const AnalyticsEventData& eventData) override;
    // Shortest payloads accepted: 5 items for the IAP request, 7 for its response, 4 for the
    // subscription request and 6 for its response. There is no pair tail, so extra items are
    // ignored.
    void TrackIAPRequested(const AnalyticsEventData& eventData) override;
    void TrackIAPResponse(const AnalyticsEventData& eventData) override;
    void TrackSubscriptionRequested(const AnalyticsEventData& eventData) override;
    void TrackSubscriptionResponse(const AnalyticsEventData& eventData) override;
    // Takes a plain int, so there is no payload to refuse and each call produces an event.
    void TrackResourceProgression(int amount) override;
    void TrackResourceAd(int amount) override;
    // Rewarded steps take the reward type first and the unit id last, while the status, requested,
    // loaded and failed hooks start with the unit id. Both are strings, so a swap compiles.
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
    // context leads the argument list in each interstitial hook, even where its key comes last in
    // the event.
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
    // Vibration and sound expect a flag in item 0; the GDPR hook ignores its payload.
    void TrackSettingsVibrationClick(const AnalyticsEventData& eventData) override;
    void TrackSettingsSoundClick(const AnalyticsEventData& eventData) override;
    void TrackSettingsGDPRClick(const AnalyticsEventData& eventData) override;
    void TrackBannerAdImpression(const std::string& adNetwork, const std::string& placementId, double revenue,
                                 const std::string& adUnitID) override;
    void TrackBannerRequested(const std::string& adUnitID, const std::string& keywords) override;
    void TrackBannerLoaded(const std::string& adUnitID) override;
    void TrackBannerFailed(const std::string& adUnitID, const std::string& reason) override;
    void TrackBannerClick(const std::string& adUnitID) override;
    // Relies on the numeric values of AdType, so check the switch before changing that enum.
    void TrackAdRequestTimeout(AdType adType) override;
    // Times, durations and memory arrive as finished text and are passed on without parsing, in
    // this and the other session hooks. sessionNo closes each argument list.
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
    // Feature names become parameter keys beside probability, so renaming a feature changes the
    // reported keys.
    void TrackHardcoreUserModel(const std::string& probability,
                                const AnalyticsFeatureValues& featureValues) override;
    void TrackHighValueUserModel(const std::string& probability,
                                 const AnalyticsFeatureValues& featureValues) override;
    void TrackAdChurnModel(const std::string& pAdChurn, const std::string& pIntAdChurn,
                           const std::string& pRewAdChurn, const std::string& pAdChurnNoReturn,
                           const std::string& pIntAdChurnNoReturn,
                           const std::string& pRewAdChurnNoReturn) override;
    void TrackAdChurnSegments(const std::string& pSerialChurner, const std::string& pAdTolerator,
                              const std::string& pIntAdChurn,
                              const std::string& pIntAdChurnNoReturn) override;
    // Needs 8 items with the session number last; the level state hook below needs 9.
    void TrackSessionStateUpdate(const AnalyticsEventData& eventData) override;
    void TrackLevelStateUpdate(const AnalyticsEventData& eventData) override;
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
    using Map = platform_clients::OrderedStringMap;

    // The fixed keys of item 0.. in order, then the pairs from `pairsFrom`; guarded.
    void SendWithPairs(const std::string& eventId, const AnalyticsEventData& eventData,
                       const std::vector<std::string>& fixedKeys, std::size_t pairsFrom);
    // Serves the custom and external hooks, the only ones whose event name is not fixed in the
    // code. An empty payload is refused because it has no name to send under.
    void SendNamedByPayload(const AnalyticsEventData& eventData);
    // The items under the keys, in order; a payload shorter than the keys sends nothing.
    void SendItems(const std::string& eventId, const AnalyticsEventData& eventData,
                   const std::vector<std::pair<std::string, std::size_t>>& keys);
    // Common body of the two user model hooks, which differ only in the event id they pass.
    void SendModelResult(const std::string& eventId, const std::string& probability,
                         const AnalyticsFeatureValues& featureValues);
    // Does not stop the caller, which has to return by itself after the call.
    static void ReportMalformed();

    // Never empty after construction, so delivery calls it without a check. Being declared ahead
    // of the queue, it is built before it and destroyed after it, and a callback from the queue
    // finds it alive.
    Sink _sink;
    // The lambda captures this, so the queue must stay with the adaptor it was built in. Its
    // one-argument call picks the EventArgs overload and reaches the sink; the two-argument
    // overload would send the event back into the queue.
    AnalyticsEventQueue<EventArgs> _queuedEvents{[this](const EventArgs& event) { SendEvent(event); }};
};

}  // namespace norvo
