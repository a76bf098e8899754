/*
 * Turns the framework's analytics hooks into named events with string parameters and hands them to
 * the platform layer. A hook builds its map from typed arguments or from a positional list of
 * strings; shared helpers such as SendWithPairs and SendItems check those lists before anything is
 * sent. Every route ends in the two-argument SendEvent, which gives the event to the queue along
 * with the adaptor's readiness. The queue comes back through the EventArgs overload, which calls
 * the sink. Event names and keys are plain strings, so renaming one changes the reported data
 * without a compile error.
 */
#include "framework/analytics/adaptors/NorvoPlatformAnalyticsAdaptor.h"

#include <utility>

#include "engine/log/Log.h"
#include "framework/analytics/payload/EventPayload.h"
#include "framework/core/NorvoExtensions.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/platform/NorvoPlatform.h"

namespace norvo {
namespace {

// Shared by each payload check through ReportMalformed. It carries no event id or item index, so
// the hook concerned has to be found from the context of the log.
constexpr const char* MalformedLine =
    "[Norvo Platform Analytics Adaptor] Received eventData is not constructed properly.";

// The sink used when the constructor is given none. The host and its platform are looked up on
// each call rather than cached, so an event goes to the platform that exists at delivery time. If
// either is null, the event is dropped without a log line.
void ToPlatform(const std::string& eventId, platform_clients::OrderedStringMap parameters) {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    // The conditional keeps Platform() from being called on a null host, and the if then covers a
    // host whose platform is null.
    if (NorvoPlatform* platform = host != nullptr ? host->Platform() : nullptr) {
        platform->TrackAnalyticsEvent(eventId, std::move(parameters));
    }
}

// One formatter for the revenue of rewarded, interstitial and banner impressions, so the three
// events keep the same number format.
std::string Revenue(double revenue) {
    return NorvoExtensions::ToInvariantFixedPointString(revenue);
}

}  // namespace

// An empty std::function tests false, so the default argument selects ToPlatform and _sink is
// callable from the start. Without this fallback the first delivery would throw
// std::bad_function_call.
NorvoPlatformAnalyticsAdaptor::NorvoPlatformAnalyticsAdaptor(std::string name,
                                                             std::shared_ptr<SDKInitializationStep> step,
                                                             Sink sink)
    : AnalyticsAdaptor(std::move(name), std::move(step)), _sink(sink ? std::move(sink) : Sink(&ToPlatform)) {}

// Entry point for the hooks and helpers. Readiness is read at the moment of the call and passed
// with the event, so the choice between delivering and holding rests with the queue, not with the
// caller. The parameters are taken by value and moved on, which lets a caller give up its map
// without copying it.
void NorvoPlatformAnalyticsAdaptor::SendEvent(const std::string& eventId, std::optional<Map> parameters) {
    // The braces build an EventArgs with its own copy of the id, needed because a held event can
    // outlive the string the caller passed.
    _queuedEvents.Track(IsAdaptorReady(), {eventId, std::move(parameters)});
}

// Delivery end of the queue. It checks no readiness, so a direct call skips the hold. Missing
// parameters become an empty map because the sink's signature has no way to express none; a sink
// therefore cannot tell nullopt from an empty map.
void NorvoPlatformAnalyticsAdaptor::SendEvent(const EventArgs& event) {
    _sink(event.eventId, event.parameters ? *event.parameters : Map());
}

void NorvoPlatformAnalyticsAdaptor::ClearQueue() {
    _queuedEvents.ClearQueue();
}

// Only logs. Each caller returns right after it, so a malformed payload gives one error line and
// no event, not a partial one.
void NorvoPlatformAnalyticsAdaptor::ReportMalformed() {
    engine::Log::Error(MalformedLine);
}

// Builds an event from a fixed head and a free tail. With the keys level and score and pairsFrom
// 2, the payload 12, 300, mode, hard becomes level=12, score=300, mode=hard. pairsFrom has to
// equal the number of fixed keys, as it does in each caller here: a smaller value would read fixed
// items again as pairs, a larger one would skip items.
void NorvoPlatformAnalyticsAdaptor::SendWithPairs(const std::string& eventId,
                                                  const AnalyticsEventData& eventData,
                                                  const std::vector<std::string>& fixedKeys,
                                                  std::size_t pairsFrom) {
    // Has to come before the indexing below, since it guarantees that eventData[i] exists for each
    // fixed key. With two keys, a payload of one item stops here, while one of exactly two passes
    // and leaves an empty tail.
    if (eventData.size() < fixedKeys.size()) {
        ReportMalformed();
        return;
    }
    // The fixed keys go along with the tail because both end up in the same map, where a tail that
    // names level again would compete with the fixed value. No result means the tail was refused,
    // which differs from a tail that has no pairs.
    const auto pairs = EventPayload::UniquePairs(eventData, pairsFrom, fixedKeys);
    if (!pairs) {
        ReportMalformed();
        return;
    }
    // Filled only after both checks have passed, with the fixed keys set ahead of the tail.
    Map parameters;
    for (std::size_t i = 0; i < fixedKeys.size(); ++i) {
        parameters.Set(fixedKeys[i], eventData[i]);
    }
    for (const auto& [name, value] : *pairs) {
        parameters.Set(name, value);
    }
    SendEvent(eventId, std::move(parameters));
}

// Takes the event name from item 0, so the name is chosen at run time, and reads the rest as name
// and value pairs. The payload boss_won, time, 42 becomes the event boss_won with time=42, while
// boss_won, time is refused because the name time has no value.
void NorvoPlatformAnalyticsAdaptor::SendNamedByPayload(const AnalyticsEventData& eventData) {
    if (eventData.empty()) {
        ReportMalformed();
        return;
    }
    // A lone name is a valid event without parameters. It travels as nullopt and reaches the sink
    // as an empty map.
    if (eventData.size() == 1) {
        SendEvent(eventData[0], std::nullopt);
        return;
    }
    // Pairs start at 1 because item 0 is the event name and not a parameter, which is also why
    // there are no fixed keys to pass.
    const auto pairs = EventPayload::UniquePairs(eventData, 1);
    if (!pairs) {
        ReportMalformed();
        return;
    }
    Map parameters;
    for (const auto& [name, value] : *pairs) {
        parameters.Set(name, value);
    }
    SendEvent(eventData[0], std::move(parameters));
}

// Reads items by index, so the order of keys in the event can differ from the order of items in
// the payload. The highest index sets the shortest payload accepted: index 4 needs five items.
// Items that no index refers to are ignored, unlike in SendWithPairs, where the items after the
// head are read as pairs.
void NorvoPlatformAnalyticsAdaptor::SendItems(const std::string& eventId, const AnalyticsEventData& eventData,
                                              const std::vector<std::pair<std::string, std::size_t>>& keys) {
    Map parameters;
    for (const auto& [key, item] : keys) {
        // Checked key by key while the map is still local. An IAP_Requested payload of four items
        // fills four keys, fails at cart_type because 4 >= 4, and the partly filled map is
        // discarded.
        if (item >= eventData.size()) {
            ReportMalformed();
            return;
        }
        parameters.Set(key, eventData[item]);
    }
    SendEvent(eventId, std::move(parameters));
}

// Start and complete report item 1 as score, while fail, progress and resume report it as
// progression. Callers have to put the matching value there, as nothing checks what the text
// means.
void NorvoPlatformAnalyticsAdaptor::TrackLevelStart(const AnalyticsEventData& eventData) {
    SendWithPairs("Level_Start", eventData, {"level", "score"}, 2);
}

void NorvoPlatformAnalyticsAdaptor::TrackLevelComplete(const AnalyticsEventData& eventData) {
    SendWithPairs("Level_Completed", eventData, {"level", "score"}, 2);
}

void NorvoPlatformAnalyticsAdaptor::TrackLevelFail(const AnalyticsEventData& eventData) {
    SendWithPairs("Level_Failed", eventData, {"level", "progression"}, 2);
}

// Handled exactly like TrackExternalEvent: the payload supplies the event name, and no prefix
// marks the event as custom.
void NorvoPlatformAnalyticsAdaptor::TrackCustomEvent(const AnalyticsEventData& eventData) {
    SendNamedByPayload(eventData);
}

// The level goes out as level_id here and in the resume hook, but as level in the start, complete
// and fail hooks.
void NorvoPlatformAnalyticsAdaptor::TrackLevelProgress(const AnalyticsEventData& eventData) {
    SendWithPairs("Level_Progression", eventData, {"level_id", "progression"}, 2);
}

// Three fixed items, hence pairs from 3: the payload 7, 40, menu, lives, 2 gives level_id=7,
// progression=40, resume_source=menu and lives=2. With pairsFrom left at 2, menu would be taken
// for a pair name.
void NorvoPlatformAnalyticsAdaptor::TrackLevelResumed(const AnalyticsEventData& eventData) {
    SendWithPairs("Level_Resumed", eventData, {"level_id", "progression", "resume_source"}, 3);
}

// Needs at least five items. The currency is keyed currencyCode here but currency in the response
// and in both subscription events, so the key lists cannot be shared as they stand.
void NorvoPlatformAnalyticsAdaptor::TrackIAPRequested(const AnalyticsEventData& eventData) {
    SendItems("IAP_Requested", eventData,
              {{"currencyCode", 0}, {"amount", 1}, {"product_type", 2}, {"product_id", 3}, {"cart_type", 4}});
}

// The receipt takes item 0, which shifts the request's fields up by one: the amount is item 1 in a
// request and item 2 here. The status sits last at index 6, so seven items are needed.
void NorvoPlatformAnalyticsAdaptor::TrackIAPResponse(const AnalyticsEventData& eventData) {
    SendItems("IAP_Response", eventData,
              {{"receipt", 0},
               {"currency", 1},
               {"amount", 2},
               {"product_type", 3},
               {"product_id", 4},
               {"cart_type", 5},
               {"status", 6}});
}

// Has no cart_type, so four items are enough where an IAP request needs five.
void NorvoPlatformAnalyticsAdaptor::TrackSubscriptionRequested(const AnalyticsEventData& eventData) {
    SendItems("Subscription_Requested", eventData,
              {{"currency", 0}, {"amount", 1}, {"product_type", 2}, {"product_id", 3}});
}

// Six items, with the status at index 5 because cart_type is absent. Reusing the IAP response
// layout would ask for a seventh item and refuse a complete subscription payload.
void NorvoPlatformAnalyticsAdaptor::TrackSubscriptionResponse(const AnalyticsEventData& eventData) {
    SendItems("Subscription_Response", eventData,
              {{"receipt", 0},
               {"currency", 1},
               {"amount", 2},
               {"product_type", 3},
               {"product_id", 4},
               {"status", 5}});
}

// std::to_string keeps a minus sign, so -5 is sent as the text -5. Both resource hooks use the
// same Cash key, and only the event name tells them apart.
void NorvoPlatformAnalyticsAdaptor::TrackResourceProgression(int amount) {
    SendEvent("Resource_Progression", Map{{"Cash", std::to_string(amount)}});
}

void NorvoPlatformAnalyticsAdaptor::TrackResourceAd(int amount) {
    SendEvent("Resource_Ad", Map{{"Cash", std::to_string(amount)}});
}

// Trigger, click, dismiss and reward carry the same two keys, so these steps of a rewarded ad can
// be compared with one another.
void NorvoPlatformAnalyticsAdaptor::TrackRewardedAdTrigger(const std::string& rewardType,
                                                           const std::string& adUnitID) {
    SendEvent("Ad_Rewarded_Trigger", Map{{"reward_type", rewardType}, {"ad_unit_id", adUnitID}});
}

// Adds network, placement and revenue to the keys of the other rewarded steps. Apart from revenue
// the arguments are all strings, so two swapped at a call still compile and end up under each
// other's key.
void NorvoPlatformAnalyticsAdaptor::TrackRewardedAdImpression(const std::string& rewardType,
                                                              const std::string& adNetwork,
                                                              const std::string& placementId, double revenue,
                                                              const std::string& adUnitID) {
    SendEvent("Ad_Rewarded_Impression", Map{{"reward_type", rewardType},
                                            {"ad_network", adNetwork},
                                            {"placement_id", placementId},
                                            {"revenue", Revenue(revenue)},
                                            {"ad_unit_id", adUnitID}});
}

void NorvoPlatformAnalyticsAdaptor::TrackRewardedAdClick(const std::string& rewardType,
                                                         const std::string& adUnitID) {
    SendEvent("Ad_Rewarded_Click", Map{{"reward_type", rewardType}, {"ad_unit_id", adUnitID}});
}

void NorvoPlatformAnalyticsAdaptor::TrackRewardedAdDismiss(const std::string& rewardType,
                                                           const std::string& adUnitID) {
    SendEvent("Ad_Rewarded_Dismiss", Map{{"reward_type", rewardType}, {"ad_unit_id", adUnitID}});
}

// The flag goes through BoolText, as the consent flags do, so booleans have one spelling across
// these events.
void NorvoPlatformAnalyticsAdaptor::TrackRewardedAdStatusChanged(const std::string& adUnitId, bool status) {
    SendEvent("Ad_Rewarded_Status_Changed",
              Map{{"ad_unit_id", adUnitId}, {"status", EventPayload::BoolText(status)}});
}

void NorvoPlatformAnalyticsAdaptor::TrackRewardedAdReward(const std::string& rewardType,
                                                          const std::string& adUnitID) {
    SendEvent("Ad_Rewarded_Reward", Map{{"reward_type", rewardType}, {"ad_unit_id", adUnitID}});
}

// Requested, loaded and failed take no reward type, so ad_unit_id is the one key they share with
// the trigger event.
void NorvoPlatformAnalyticsAdaptor::TrackRewardedAdRequested(const std::string& adUnitID,
                                                             const std::string& keywords) {
    SendEvent("Ad_Rewarded_Requested", Map{{"ad_unit_id", adUnitID}, {"keywords", keywords}});
}

void NorvoPlatformAnalyticsAdaptor::TrackRewardedAdLoaded(const std::string& adUnitID) {
    SendEvent("Ad_Rewarded_Loaded", Map{{"ad_unit_id", adUnitID}});
}

void NorvoPlatformAnalyticsAdaptor::TrackRewardedAdFailed(const std::string& adUnitID,
                                                          const std::string& reason) {
    SendEvent("Ad_Rewarded_Failed", Map{{"ad_unit_id", adUnitID}, {"reason", reason}});
}

// Trigger, reject, impression, click and dismiss send the context under the key context;
// requested, loaded and failed send the same argument under ad_context.
void NorvoPlatformAnalyticsAdaptor::TrackInterstitialAdTrigger(const std::string& context,
                                                               const std::string& adUnitID) {
    SendEvent("Ad_Interstitial_Trigger", Map{{"ad_unit_id", adUnitID}, {"context", context}});
}

void NorvoPlatformAnalyticsAdaptor::TrackInterstitialAdRejected(const std::string& context,
                                                                const std::string& adUnitID,
                                                                const std::string& reason) {
    SendEvent("Ad_Interstitial_Reject",
              Map{{"ad_unit_id", adUnitID}, {"reason", reason}, {"context", context}});
}

void NorvoPlatformAnalyticsAdaptor::TrackInterstitialAdImpression(const std::string& context,
                                                                  const std::string& adNetwork,
                                                                  const std::string& placementId,
                                                                  double revenue,
                                                                  const std::string& adUnitID) {
    SendEvent("Ad_Interstitial_Impression", Map{{"ad_network", adNetwork},
                                                {"placement_id", placementId},
                                                {"revenue", Revenue(revenue)},
                                                {"ad_unit_id", adUnitID},
                                                {"context", context}});
}

void NorvoPlatformAnalyticsAdaptor::TrackInterstitialAdClick(const std::string& context,
                                                             const std::string& adUnitID) {
    SendEvent("Ad_Interstitial_Click", Map{{"ad_unit_id", adUnitID}, {"context", context}});
}

void NorvoPlatformAnalyticsAdaptor::TrackInterstitialAdDismiss(const std::string& context,
                                                               const std::string& adUnitID) {
    SendEvent("Ad_Interstitial_Dismiss", Map{{"ad_unit_id", adUnitID}, {"context", context}});
}

// First of the three interstitial hooks that use ad_context. Changing the key in just one of them
// would split its data from the other two.
void NorvoPlatformAnalyticsAdaptor::TrackInterstitialAdRequested(const std::string& context,
                                                                 const std::string& adUnitID,
                                                                 const std::string& keywords) {
    SendEvent("Ad_Interstitial_Requested",
              Map{{"ad_context", context}, {"ad_unit_id", adUnitID}, {"keywords", keywords}});
}

void NorvoPlatformAnalyticsAdaptor::TrackInterstitialAdLoaded(const std::string& context,
                                                              const std::string& adUnitID) {
    SendEvent("Ad_Interstitial_Loaded", Map{{"ad_context", context}, {"ad_unit_id", adUnitID}});
}

void NorvoPlatformAnalyticsAdaptor::TrackInterstitialAdFailed(const std::string& context,
                                                              const std::string& adUnitID,
                                                              const std::string& reason) {
    SendEvent("Ad_Interstitial_Failed",
              Map{{"ad_context", context}, {"ad_unit_id", adUnitID}, {"reason", reason}});
}

// An empty payload becomes nullopt before item 0 is touched, so a missing flag and an unreadable
// one share a single error path.
void NorvoPlatformAnalyticsAdaptor::TrackSettingsVibrationClick(const AnalyticsEventData& eventData) {
    const auto on = eventData.empty() ? std::nullopt : EventPayload::ReadBool(eventData[0]);
    // Tests whether a flag was read, not its value: False gives an optional that holds false,
    // passes this check and selects the Off event below.
    if (!on) {
        ReportMalformed();
        return;
    }
    // The state is part of the event name and not a parameter, so on and off are reported as two
    // separate events.
    SendEvent(*on ? "Settings_Vibration_On_Click" : "Settings_Vibration_Off_Click", std::nullopt);
}

// Reads its flag as the vibration hook does. The extra info line appears only for a flag that
// could be read.
void NorvoPlatformAnalyticsAdaptor::TrackSettingsSoundClick(const AnalyticsEventData& eventData) {
    const auto on = eventData.empty() ? std::nullopt : EventPayload::ReadBool(eventData[0]);
    if (!on) {
        ReportMalformed();
        return;
    }
    engine::Log::Info("[Norvo Platform Analytics Adaptor] sound event sent");
    SendEvent(*on ? "Settings_Sound_On_Click" : "Settings_Sound_Off_Click", std::nullopt);
}

// The payload plays no part, so an empty one still sends the event. The cast to void marks the
// parameter as deliberately unused.
void NorvoPlatformAnalyticsAdaptor::TrackSettingsGDPRClick(const AnalyticsEventData& eventData) {
    (void)eventData;
    SendEvent("Settings_GDPR_View_Click", std::nullopt);
}

// A banner impression has neither a reward type nor a context; the four keys it sends also appear
// in the rewarded and interstitial impressions.
void NorvoPlatformAnalyticsAdaptor::TrackBannerAdImpression(const std::string& adNetwork,
                                                            const std::string& placementId, double revenue,
                                                            const std::string& adUnitID) {
    SendEvent("Ad_Banner_Impression", Map{{"ad_network", adNetwork},
                                          {"placement_id", placementId},
                                          {"revenue", Revenue(revenue)},
                                          {"ad_unit_id", adUnitID}});
}

void NorvoPlatformAnalyticsAdaptor::TrackBannerRequested(const std::string& adUnitID,
                                                         const std::string& keywords) {
    SendEvent("Ad_Banner_Requested", Map{{"ad_unit_id", adUnitID}, {"keywords", keywords}});
}

void NorvoPlatformAnalyticsAdaptor::TrackBannerLoaded(const std::string& adUnitID) {
    SendEvent("Ad_Banner_Loaded", Map{{"ad_unit_id", adUnitID}});
}

void NorvoPlatformAnalyticsAdaptor::TrackBannerFailed(const std::string& adUnitID,
                                                      const std::string& reason) {
    SendEvent("Ad_Banner_Failed", Map{{"ad_unit_id", adUnitID}, {"reason", reason}});
}

void NorvoPlatformAnalyticsAdaptor::TrackBannerClick(const std::string& adUnitID) {
    SendEvent("Ad_Banner_Click", Map{{"ad_unit_id", adUnitID}});
}

// Chooses the event by the enumerator's numeric value: 0 is banner, 1 rewarded, 2 interstitial.
// Reordering AdType would therefore report timeouts under the wrong ad format with no compile
// error. As the switch runs on an int, a compiler cannot point out an enumerator that has no case;
// other values send and log nothing.
void NorvoPlatformAnalyticsAdaptor::TrackAdRequestTimeout(AdType adType) {
    switch (static_cast<int>(adType)) {
        case 0:
            SendEvent("Ad_Banner_Request_Timeout", std::nullopt);
            break;
        case 1:
            SendEvent("Ad_Rewarded_Request_Timeout", std::nullopt);
            break;
        case 2:
            SendEvent("Ad_Interstitial_Request_Timeout", std::nullopt);
            break;
        default:
            break;
    }
}

// sessionNo is the last argument, but its key follows session_id, as in the other three session
// hooks. All five arguments are strings, so only their order at the call keeps the start time and
// the memory figure apart.
void NorvoPlatformAnalyticsAdaptor::TrackSessionStart(const std::string& sdkVersion,
                                                      const std::string& sessionID,
                                                      const std::string& startTime,
                                                      const std::string& freshMemory,
                                                      const std::string& sessionNo) {
    SendEvent("SDKSession_Start", Map{{"sdk_version", sdkVersion},
                                      {"session_id", sessionID},
                                      {"session_no", sessionNo},
                                      {"start_time", startTime},
                                      {"fresh_memory", freshMemory}});
}

void NorvoPlatformAnalyticsAdaptor::TrackSessionEnd(const std::string& sdkVersion,
                                                    const std::string& sessionID, const std::string& endTime,
                                                    const std::string& duration,
                                                    const std::string& sessionNo) {
    SendEvent("SDKSession_End", Map{{"sdk_version", sdkVersion},
                                    {"session_id", sessionID},
                                    {"session_no", sessionNo},
                                    {"end_time", endTime},
                                    {"duration", duration}});
}

// The one session event that carries both duration and fresh_memory: start has only the memory,
// end and pause only the duration.
void NorvoPlatformAnalyticsAdaptor::TrackSessionContinue(
    const std::string& sdkVersion, const std::string& sessionID, const std::string& continueTime,
    const std::string& duration, const std::string& freshMemory, const std::string& sessionNo) {
    SendEvent("SDKSession_Continue", Map{{"sdk_version", sdkVersion},
                                         {"session_id", sessionID},
                                         {"session_no", sessionNo},
                                         {"continue_time", continueTime},
                                         {"duration", duration},
                                         {"fresh_memory", freshMemory}});
}

// Same keys as the session end apart from the timestamp. Each of the four session events has its
// own timestamp key, so a reader has to pick it by event name.
void NorvoPlatformAnalyticsAdaptor::TrackSessionPause(const std::string& sdkVersion,
                                                      const std::string& sessionID,
                                                      const std::string& pauseTime,
                                                      const std::string& duration,
                                                      const std::string& sessionNo) {
    SendEvent("SDKSession_Pause", Map{{"sdk_version", sdkVersion},
                                      {"session_id", sessionID},
                                      {"session_no", sessionNo},
                                      {"pause_time", pauseTime},
                                      {"duration", duration}});
}

// The two enums are sent as the text NameOf gives, so changing that text changes the reported
// values. Analytics and ad consent stay separate flags because one can be given without the other.
void NorvoPlatformAnalyticsAdaptor::TrackConsentStatusChange(ConsentChangeReason reason,
                                                             ConsentApplicability applicability,
                                                             bool analyticsConsent, bool adConsent) {
    SendEvent("Consent_Status_Change", Map{{"reason", NameOf(reason)},
                                           {"applicability", NameOf(applicability)},
                                           {"analytics_consent", EventPayload::BoolText(analyticsConsent)},
                                           {"ad_consent", EventPayload::BoolText(adConsent)}});
}

void NorvoPlatformAnalyticsAdaptor::TrackConsentPopupOpen(const std::string& reason) {
    SendEvent("Consent_Popup_Open", Map{{"reason", reason}});
}

// The parameter set is open-ended: probability first, then a key for each feature under the
// feature's own name. Probability 0.8 with the features sessions=5 and ads=2 gives three
// parameters; with no features, probability goes out alone.
void NorvoPlatformAnalyticsAdaptor::SendModelResult(const std::string& eventId,
                                                    const std::string& probability,
                                                    const AnalyticsFeatureValues& featureValues) {
    Map parameters{{"probability", probability}};
    for (const auto& [feature, value] : featureValues) {
        parameters.Set(feature, value);
    }
    SendEvent(eventId, std::move(parameters));
}

// Shares its layout with the high value model, so only the event name separates the two results.
void NorvoPlatformAnalyticsAdaptor::TrackHardcoreUserModel(const std::string& probability,
                                                           const AnalyticsFeatureValues& featureValues) {
    SendModelResult("Hardcore_User_Model_Result", probability, featureValues);
}

void NorvoPlatformAnalyticsAdaptor::TrackHighValueUserModel(const std::string& probability,
                                                            const AnalyticsFeatureValues& featureValues) {
    SendModelResult("High_Value_User_Model_Result", probability, featureValues);
}

// The arguments form two groups of three, the second repeating the first with the no_return
// suffix. All six are strings, so a call that mixes the groups compiles and reports the values
// under the wrong keys.
void NorvoPlatformAnalyticsAdaptor::TrackAdChurnModel(const std::string& pAdChurn,
                                                      const std::string& pIntAdChurn,
                                                      const std::string& pRewAdChurn,
                                                      const std::string& pAdChurnNoReturn,
                                                      const std::string& pIntAdChurnNoReturn,
                                                      const std::string& pRewAdChurnNoReturn) {
    SendEvent("Ad_Churn_Probabilities", Map{{"p_ad_churn", pAdChurn},
                                            {"p_int_ad_churn", pIntAdChurn},
                                            {"p_rew_ad_churn", pRewAdChurn},
                                            {"p_ad_churn_no_return", pAdChurnNoReturn},
                                            {"p_int_ad_churn_no_return", pIntAdChurnNoReturn},
                                            {"p_rew_ad_churn_no_return", pRewAdChurnNoReturn}});
}

// p_int_ad_churn and p_int_ad_churn_no_return are also keys of Ad_Churn_Probabilities, so a value
// has to be read together with its event name.
void NorvoPlatformAnalyticsAdaptor::TrackAdChurnSegments(const std::string& pSerialChurner,
                                                         const std::string& pAdTolerator,
                                                         const std::string& pIntAdChurn,
                                                         const std::string& pIntAdChurnNoReturn) {
    SendEvent("Ad_Churner_Segment_Assignment", Map{{"p_serial_churner", pSerialChurner},
                                                   {"p_ad_tolerator", pAdTolerator},
                                                   {"p_int_ad_churn", pIntAdChurn},
                                                   {"p_int_ad_churn_no_return", pIntAdChurnNoReturn}});
}

// Item 7 supplies session_no although the key is sent second, right after session_id, so eight
// items are needed. The indexes must not be renumbered to follow the rows: session_no would then
// take item 1, which is the start time.
void NorvoPlatformAnalyticsAdaptor::TrackSessionStateUpdate(const AnalyticsEventData& eventData) {
    SendItems("Session_State_Card_Update", eventData,
              {{"session_id", 0},
               {"session_no", 7},
               {"start_time", 1},
               {"end_time", 2},
               {"online_duration", 3},
               {"offline_duration", 4},
               {"inactive_duration", 5},
               {"total_duration", 6}});
}

// Index order and key order agree here, and nine items are needed. attemp_no is the key exactly as
// it is sent; another spelling would appear as a new parameter in the reported data.
void NorvoPlatformAnalyticsAdaptor::TrackLevelStateUpdate(const AnalyticsEventData& eventData) {
    SendItems("Level_State_Card_Update", eventData,
              {{"level_id", 0},
               {"attemp_no", 1},
               {"start_time", 2},
               {"end_time", 3},
               {"status", 4},
               {"online_duration", 5},
               {"offline_duration", 6},
               {"inactive_duration", 7},
               {"total_duration", 8}});
}

void NorvoPlatformAnalyticsAdaptor::TrackSignUp(const std::string& appVersion,
                                                const std::string& deviceModel) {
    SendEvent("Sign_Up", Map{{"app_version", appVersion}, {"device_model", deviceModel}});
}

// errorMsg is put under error whatever it holds, so an empty message stays in the event as an
// empty value and the key is not left out.
void NorvoPlatformAnalyticsAdaptor::TrackIDFAResponse(const std::string& advertisingId,
                                                      const std::string& trackingEnabled,
                                                      const std::string& errorMsg) {
    SendEvent(
        "IDFA_Response",
        Map{{"advertising_id", advertisingId}, {"tracking_enabled", trackingEnabled}, {"error", errorMsg}});
}

// With index 0 as the only one, SendItems refuses just an empty payload and ignores further items.
// The same holds for the other one-key hooks below.
void NorvoPlatformAnalyticsAdaptor::TrackNorvoConsentPopupOpened(const AnalyticsEventData& eventData) {
    SendItems("Norvo_Consent_Popup_Opened", eventData, {{"popup_open_count", 0}});
}

void NorvoPlatformAnalyticsAdaptor::TrackNorvoConsentPopupResult(const AnalyticsEventData& eventData) {
    SendItems("Norvo_Consent_Popup_Result", eventData, {{"norvo_consent_result", 0}});
}

void NorvoPlatformAnalyticsAdaptor::TrackATTPopupOpened() {
    SendEvent("ATT_Popup_Opened", std::nullopt);
}

void NorvoPlatformAnalyticsAdaptor::TrackATTPopupResult(const AnalyticsEventData& eventData) {
    SendItems("ATT_Popup_Result", eventData, {{"att_result", 0}});
}

// Uses the same att_result key as the popup result, so only the event name tells which of the two
// routes the result came from.
void NorvoPlatformAnalyticsAdaptor::TrackATTBypassResult(const AnalyticsEventData& eventData) {
    SendItems("ATT_Bypass_Result", eventData, {{"att_result", 0}});
}

void NorvoPlatformAnalyticsAdaptor::TrackFakeNativeConsentPopupOpened() {
    SendEvent("Fake_Native_Popup_Opened", std::nullopt);
}

void NorvoPlatformAnalyticsAdaptor::TrackFakeNativeConsentPopupResult(const AnalyticsEventData& eventData) {
    SendItems("Fake_Native_Popup_Result", eventData, {{"fake_native_result", 0}});
}

// The configuration travels as one string in item 0 and is neither parsed nor checked here.
void NorvoPlatformAnalyticsAdaptor::TrackRemoteConfigValues(const AnalyticsEventData& eventData) {
    SendItems("Remote_Configs_Fetched", eventData, {{"config_json", 0}});
}

// The name in item 0 is not compared with the fixed event names above, so a payload that starts
// with Level_Start is reported under that name, without the level hook's check for fixed items.
void NorvoPlatformAnalyticsAdaptor::TrackExternalEvent(const AnalyticsEventData& eventData) {
    SendNamedByPayload(eventData);
}

}  // namespace norvo
