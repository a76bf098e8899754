/*
 * Translates the framework's analytics hooks into events of the app analytics service. Hooks with
 * typed arguments build their parameters directly, while those that take a payload check it first
 * and go through SendLevelEvent, SendItems or SendNamedByPayload. These paths meet in the
 * SendEvent overloads, which pass the event to a queue with the adaptor's current readiness; the
 * overload taking an EventArgs is the one that reaches the service. A payload that lacks what a
 * hook needs is logged as malformed and yields no event. The user id is the exception to the
 * queue: it goes straight to the service and, through the main thread runner, to the crash log.
 */
#include "framework/analytics/adaptors/FirebaseAnalyticsAdaptor.h"

#include <utility>

#include "engine/crash_log/CrashLog.h"
#include "engine/log/Log.h"
#include "framework/analytics/payload/EventPayload.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/platform/NorvoPlatform.h"

namespace norvo {
namespace {

namespace names = device::app_analytics_names;

constexpr const char* MalformedLine =
    "[Firebase Analytics Adaptor] Received eventData is not constructed properly.";

// The default runner. It looks the platform up at each call, not when the adaptor is built, so the
// adaptor may exist before the host does. With no host or no platform the action is dropped
// without a word.
void OnPlatformMainThread(std::function<void()> action) {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    if (NorvoPlatform* platform = host != nullptr ? host->Platform() : nullptr) {
        platform->RunFromMainThread(std::move(action));
    }
}

// Together with Integer and Double, this settles the type a parameter is sent with. The same
// digits sent as text or as a number are different values to the service, so changing the helper
// changes the reported data.
device::AnalyticsParameter Text(std::string_view name, std::string value) {
    return {std::string(name), std::move(value)};
}

device::AnalyticsParameter Integer(std::string_view name, std::int64_t value) {
    return {std::string(name), value};
}

device::AnalyticsParameter Double(std::string_view name, double value) {
    return {std::string(name), value};
}

// A progress text that does not read as a number counts as 0.
double Progress(const std::string& text) {
    return EventPayload::ReadDouble(text).value_or(0.0);
}

}  // namespace

// An empty runner is replaced by the default here, so SetUserId can call the runner without
// checking it.
FirebaseAnalyticsAdaptor::FirebaseAnalyticsAdaptor(std::string name,
                                                   std::shared_ptr<SDKInitializationStep> step,
                                                   std::shared_ptr<device::AppAnalytics> service,
                                                   MainThreadRunner runFromMainThread)
    : AnalyticsAdaptor(std::move(name), std::move(step)),
      _service(std::move(service)),
      _runFromMainThread(runFromMainThread ? std::move(runFromMainThread)
                                           : MainThreadRunner(&OnPlatformMainThread)) {}

// Does not ask whether the adaptor is ready, so the id can reach the service ahead of events that
// are still held.
void FirebaseAnalyticsAdaptor::SetUserId(const std::string& userId) {
    _service->SetUserId(userId);
    // The action takes its own copy of the id, because it may run after the caller's string has
    // gone.
    _runFromMainThread([userId] { engine::CrashLog::Current().SetUserId(userId); });
    // The line records that an id was set but leaves the id itself out of the log.
    engine::Log::Info("[Firebase Analytics Adaptor] User id set");
}

// Marks the event as having no parameters at all, which the sending overload keeps apart from an
// empty list.
void FirebaseAnalyticsAdaptor::SendEvent(const std::string& eventId) {
    _queuedEvents.Track(IsAdaptorReady(), {eventId, std::nullopt});
}

void FirebaseAnalyticsAdaptor::SendEvent(const std::string& eventId, Parameters parameters) {
    _queuedEvents.Track(IsAdaptorReady(), {eventId, std::move(parameters)});
}

// Picks the service call by whether a parameter list was given. An empty list still takes the
// first branch, and only a missing one sends the bare name.
void FirebaseAnalyticsAdaptor::SendEvent(const EventArgs& event) {
    if (event.parameters) {
        _service->LogEvent(event.eventId, *event.parameters);
    } else {
        _service->LogEvent(event.eventId);
    }
}

void FirebaseAnalyticsAdaptor::ClearQueue() {
    _queuedEvents.ClearQueue();
}

void FirebaseAnalyticsAdaptor::ReportMalformed() {
    engine::Log::Error(MalformedLine);
}

// Adds the payload's trailing name and value pairs to the parameters the hook has already read,
// then sends the event. With pairsFrom 2, the payload {"12", "340", "mode", "hard", "x"} adds
// mode=hard and leaves "x" over: the malformed line is logged, yet the event goes out with level,
// score and mode.
void FirebaseAnalyticsAdaptor::SendLevelEvent(const std::string& eventId, Parameters fixed,
                                              const AnalyticsEventData& eventData, std::size_t pairsFrom) {
    // Comparing i + 1 with the size keeps the value in range and stops before a name that has no
    // value.
    for (std::size_t i = pairsFrom; i + 1 < eventData.size(); i += 2) {
        fixed.push_back(Text(eventData[i], eventData[i + 1]));
    }
    // The size is compared first because the subtraction is unsigned: a payload shorter than
    // pairsFrom would wrap round to a huge number.
    if (eventData.size() > pairsFrom && (eventData.size() - pairsFrom) % 2 != 0) {
        ReportMalformed();
    }
    SendEvent(eventId, std::move(fixed));
}

// Lets the payload name its own event: the first entry is the event's name and the rest are name
// and value pairs. {"ev"} sends the bare name, {"ev", "a", "1"} sends ev with a=1 as text. Unlike
// SendLevelEvent, it drops the whole event when the pairs cannot be read.
void FirebaseAnalyticsAdaptor::SendNamedByPayload(const AnalyticsEventData& eventData) {
    if (eventData.empty()) {
        ReportMalformed();
        return;
    }
    if (eventData.size() == 1) {
        SendEvent(eventData[0]);
        return;
    }
    const auto pairs = EventPayload::Pairs(eventData, 1);
    if (!pairs) {
        ReportMalformed();
        return;
    }
    Parameters parameters;
    for (const auto& [name, value] : *pairs) {
        parameters.push_back(Text(name, value));
    }
    SendEvent(eventData[0], std::move(parameters));
}

// Each key is matched with the index of the payload entry that supplies its value, so the table in
// the calling hook is the description of its payload. One index past the end rejects the event,
// and as sending comes after the loop, no event leaves with part of its parameters. Entries that
// no key refers to are ignored without an error, and all values go out as text, amounts included.
void FirebaseAnalyticsAdaptor::SendItems(const std::string& eventId, const AnalyticsEventData& eventData,
                                         const std::vector<std::pair<std::string, std::size_t>>& keys) {
    Parameters parameters;
    for (const auto& [key, item] : keys) {
        if (item >= eventData.size()) {
            ReportMalformed();
            return;
        }
        parameters.push_back(Text(key, eventData[item]));
    }
    SendEvent(eventId, std::move(parameters));
}

// Both leading entries must read as integers. {"5", "100", "mode", "easy"} sends level 5, score
// 100 and mode=easy, while {"5", "x"} sends nothing.
void FirebaseAnalyticsAdaptor::TrackLevelStart(const AnalyticsEventData& eventData) {
    // The size is tested before the entry is read, so a short payload gives an empty value and
    // takes the malformed branch below instead of reading past the end.
    const auto level = eventData.size() >= 2 ? EventPayload::ReadInteger(eventData[0]) : std::nullopt;
    const auto score = eventData.size() >= 2 ? EventPayload::ReadInteger(eventData[1]) : std::nullopt;
    if (!level || !score) {
        ReportMalformed();
        return;
    }
    SendLevelEvent(std::string(names::EventLevelStart),
                   {Integer(names::ParameterLevel, *level), Integer(names::ParameterScore, *score)},
                   eventData, 2);
}

// Follows the same payload rules as TrackLevelStart but reports the service's level-up event.
void FirebaseAnalyticsAdaptor::TrackLevelComplete(const AnalyticsEventData& eventData) {
    const auto level = eventData.size() >= 2 ? EventPayload::ReadInteger(eventData[0]) : std::nullopt;
    const auto score = eventData.size() >= 2 ? EventPayload::ReadInteger(eventData[1]) : std::nullopt;
    if (!level || !score) {
        ReportMalformed();
        return;
    }
    SendLevelEvent(std::string(names::EventLevelUp),
                   {Integer(names::ParameterLevel, *level), Integer(names::ParameterScore, *score)},
                   eventData, 2);
}

// Only the level has to read as a number. {"7", "abc"} is still sent, with level 7 and a
// progression of 0, whereas {"7"} is rejected for its length.
void FirebaseAnalyticsAdaptor::TrackLevelFail(const AnalyticsEventData& eventData) {
    const auto level = eventData.size() >= 2 ? EventPayload::ReadInteger(eventData[0]) : std::nullopt;
    if (!level) {
        ReportMalformed();
        return;
    }
    // A level that has a value proves there are at least two entries, so reading the second one
    // here stays in range.
    SendLevelEvent(std::string(names::EventLevelEnd),
                   {Integer(names::ParameterLevel, *level), Double("Progression", Progress(eventData[1]))},
                   eventData, 2);
}

void FirebaseAnalyticsAdaptor::TrackCustomEvent(const AnalyticsEventData& eventData) {
    SendNamedByPayload(eventData);
}

// Accepts the same payloads as TrackLevelFail, under an event name of the framework's own and with
// level_id in place of the service's level parameter.
void FirebaseAnalyticsAdaptor::TrackLevelProgress(const AnalyticsEventData& eventData) {
    const auto level = eventData.size() >= 2 ? EventPayload::ReadInteger(eventData[0]) : std::nullopt;
    if (!level) {
        ReportMalformed();
        return;
    }
    SendLevelEvent("Level_Progression",
                   {Integer("level_id", *level), Double("progression", Progress(eventData[1]))}, eventData,
                   2);
}

// Has three fixed entries, the last being the source of the resume, so the extra pairs begin at
// index 3. {"7", "0.5", "menu"} sends level_id 7, progression 0.5 and resume_source=menu.
void FirebaseAnalyticsAdaptor::TrackLevelResumed(const AnalyticsEventData& eventData) {
    const auto level = eventData.size() >= 3 ? EventPayload::ReadInteger(eventData[0]) : std::nullopt;
    if (!level) {
        ReportMalformed();
        return;
    }
    SendLevelEvent("Level_Resumed",
                   {Integer("level_id", *level), Double("progression", Progress(eventData[1])),
                    Text("resume_source", eventData[2])},
                   eventData, 3);
}

// Needs at least five entries, with the currency first. The response payload has one more entry in
// front, so the indexes of the two tables differ by one.
void FirebaseAnalyticsAdaptor::TrackIAPRequested(const AnalyticsEventData& eventData) {
    SendItems("IAP_Requested", eventData,
              {{"currency", 0}, {"amount", 1}, {"item_type", 2}, {"item_id", 3}, {"cart_type", 4}});
}

// Starts at index 1: entry 0 is left out of the event and raises no error. The status is passed on
// as it stands, so failed purchases are reported too, unlike in the social network's adaptor,
// which sends only successful ones.
void FirebaseAnalyticsAdaptor::TrackIAPResponse(const AnalyticsEventData& eventData) {
    SendItems("IAP_Response", eventData,
              {{"currency", 1},
               {"amount", 2},
               {"product_type", 3},
               {"product_id", 4},
               {"cart_type", 5},
               {"status", 6}});
}

// The payload is laid out like that of a purchase request but has no cart type, so four entries
// are enough.
void FirebaseAnalyticsAdaptor::TrackSubscriptionRequested(const AnalyticsEventData& eventData) {
    SendItems("Subscription_Requested", eventData,
              {{"currency", 0}, {"amount", 1}, {"product_type", 2}, {"product_id", 3}});
}

// As in the purchase response, entry 0 is skipped. With no cart type in between, the status moves
// up to index 5, so the two tables cannot be exchanged.
void FirebaseAnalyticsAdaptor::TrackSubscriptionResponse(const AnalyticsEventData& eventData) {
    SendItems("Subscription_Response", eventData,
              {{"currency", 1}, {"amount", 2}, {"product_type", 3}, {"product_id", 4}, {"status", 5}});
}

// Shares its event name and currency name with TrackResourceAd; the source parameter is all that
// tells the two kinds of earning apart.
void FirebaseAnalyticsAdaptor::TrackResourceProgression(int amount) {
    SendEvent(std::string(names::EventEarnVirtualCurrency),
              {Text(names::ParameterVirtualCurrencyName, "Cash"), Integer(names::ParameterQuantity, amount),
               Text(names::ParameterSource, "Progression")});
}

// The amount is sent as an integer, so it remains a quantity the service can add up.
void FirebaseAnalyticsAdaptor::TrackResourceAd(int amount) {
    SendEvent(std::string(names::EventEarnVirtualCurrency),
              {Text(names::ParameterVirtualCurrencyName, "Cash"), Integer(names::ParameterQuantity, amount),
               Text(names::ParameterSource, "Advertising")});
}

// The placement is optional, and a missing one is sent as an empty text, so the event has the same
// six parameters every time. The revenue goes out as a number with its currency beside it.
void FirebaseAnalyticsAdaptor::TrackCustomAdImpression(AdImpressionData adImpressionData) {
    SendEvent("custom_ad_impression",
              {Text(names::ParameterAdPlatform, "AppLovin"),
               Text(names::ParameterAdSource, adImpressionData.AdNetworkName),
               Text(names::ParameterAdUnitName, adImpressionData.AdUnit),
               Text(names::ParameterAdFormat, adImpressionData.Placement.value_or("")),
               Double(names::ParameterValue, adImpressionData.Revenue),
               Text(names::ParameterCurrency, adImpressionData.Currency)});
}

// The reward type and the ad unit are both plain strings here and in the click, dismiss and reward
// hooks, so a caller that swaps them still compiles and merely reports them under each other's
// name.
void FirebaseAnalyticsAdaptor::TrackRewardedAdTrigger(const std::string& rewardType,
                                                      const std::string& adUnitID) {
    SendEvent("Ad_Rewarded_Trigger", {Text("reward_type", rewardType), Text("ad_unit_id", adUnitID)});
}

// The revenue is the one numeric parameter. No currency goes with it, so the event alone does not
// say what the amount is counted in.
void FirebaseAnalyticsAdaptor::TrackRewardedAdImpression(const std::string& rewardType,
                                                         const std::string& adNetwork,
                                                         const std::string& placementId, double revenue,
                                                         const std::string& adUnitID) {
    SendEvent("Ad_Rewarded_Impression",
              {Text("reward_type", rewardType), Text("ad_network", adNetwork),
               Text("placement_id", placementId), Double("revenue", revenue), Text("ad_unit_id", adUnitID)});
}

void FirebaseAnalyticsAdaptor::TrackRewardedAdClick(const std::string& rewardType,
                                                    const std::string& adUnitID) {
    SendEvent("Ad_Rewarded_Click", {Text("reward_type", rewardType), Text("ad_unit_id", adUnitID)});
}

void FirebaseAnalyticsAdaptor::TrackRewardedAdDismiss(const std::string& rewardType,
                                                      const std::string& adUnitID) {
    SendEvent("Ad_Rewarded_Dismiss", {Text("reward_type", rewardType), Text("ad_unit_id", adUnitID)});
}

// Reports a change in one ad unit's status, with the flag turned into text by BoolText rather than
// sent as a number.
void FirebaseAnalyticsAdaptor::TrackRewardedAdStatusChanged(const std::string& adUnitId, bool status) {
    SendEvent("Ad_Rewarded_Status_Changed",
              {Text("ad_unit_id", adUnitId), Text("status", EventPayload::BoolText(status))});
}

void FirebaseAnalyticsAdaptor::TrackRewardedAdReward(const std::string& rewardType,
                                                     const std::string& adUnitID) {
    SendEvent("Ad_Rewarded_Reward", {Text("reward_type", rewardType), Text("ad_unit_id", adUnitID)});
}

// Takes the ad unit first, while the interstitial counterpart takes a context ahead of it.
void FirebaseAnalyticsAdaptor::TrackRewardedAdRequested(const std::string& adUnitID,
                                                        const std::string& keywords) {
    SendEvent("Ad_Rewarded_Requested", {Text("ad_unit_id", adUnitID), Text("keywords", keywords)});
}

void FirebaseAnalyticsAdaptor::TrackRewardedAdLoaded(const std::string& adUnitID) {
    SendEvent("Ad_Rewarded_Loaded", {Text("ad_unit_id", adUnitID)});
}

void FirebaseAnalyticsAdaptor::TrackRewardedAdFailed(const std::string& adUnitID, const std::string& reason) {
    SendEvent("Ad_Rewarded_Failed", {Text("ad_unit_id", adUnitID), Text("reason", reason)});
}

// The interstitial hooks take the context first but do not all list it first in the event. The
// parameter names decide what a value means, so the order within the braces may differ from the
// signature.
void FirebaseAnalyticsAdaptor::TrackInterstitialAdTrigger(const std::string& context,
                                                          const std::string& adUnitID) {
    SendEvent("Ad_Interstitial_Trigger", {Text("ad_unit_id", adUnitID), Text("context", context)});
}

// Adds the reason to what the trigger event carries, so a rejected attempt can be matched with its
// trigger by ad unit and context.
void FirebaseAnalyticsAdaptor::TrackInterstitialAdRejected(const std::string& context,
                                                           const std::string& adUnitID,
                                                           const std::string& reason) {
    SendEvent("Ad_Interstitial_Reject",
              {Text("ad_unit_id", adUnitID), Text("reason", reason), Text("context", context)});
}

// Carries the same network, placement and numeric revenue as the rewarded impression, with the
// context in place of a reward type.
void FirebaseAnalyticsAdaptor::TrackInterstitialAdImpression(const std::string& context,
                                                             const std::string& adNetwork,
                                                             const std::string& placementId, double revenue,
                                                             const std::string& adUnitID) {
    SendEvent("Ad_Interstitial_Impression",
              {Text("ad_network", adNetwork), Text("placement_id", placementId), Double("revenue", revenue),
               Text("ad_unit_id", adUnitID), Text("context", context)});
}

void FirebaseAnalyticsAdaptor::TrackInterstitialAdClick(const std::string& context,
                                                        const std::string& adUnitID) {
    SendEvent("Ad_Interstitial_Click", {Text("ad_unit_id", adUnitID), Text("context", context)});
}

void FirebaseAnalyticsAdaptor::TrackInterstitialAdDismiss(const std::string& context,
                                                          const std::string& adUnitID) {
    SendEvent("Ad_Interstitial_Dismiss", {Text("ad_unit_id", adUnitID), Text("context", context)});
}

// The request, loaded and failed events send the context as ad_context, while the trigger, reject,
// impression, click and dismiss events send it as context. A query that spans both groups has to
// read both names.
void FirebaseAnalyticsAdaptor::TrackInterstitialAdRequested(const std::string& context,
                                                            const std::string& adUnitID,
                                                            const std::string& keywords) {
    SendEvent("Ad_Interstitial_Requested",
              {Text("ad_context", context), Text("ad_unit_id", adUnitID), Text("keywords", keywords)});
}

void FirebaseAnalyticsAdaptor::TrackInterstitialAdLoaded(const std::string& context,
                                                         const std::string& adUnitID) {
    SendEvent("Ad_Interstitial_Loaded", {Text("ad_context", context), Text("ad_unit_id", adUnitID)});
}

void FirebaseAnalyticsAdaptor::TrackInterstitialAdFailed(const std::string& context,
                                                         const std::string& adUnitID,
                                                         const std::string& reason) {
    SendEvent("Ad_Interstitial_Failed",
              {Text("ad_context", context), Text("ad_unit_id", adUnitID), Text("reason", reason)});
}

// The new state is part of the event's name, not a parameter: {"True"} sends the On event and
// {"False"} the Off event. An empty payload or an unreadable first entry sends neither and logs
// the malformed line.
void FirebaseAnalyticsAdaptor::TrackSettingsVibrationClick(const AnalyticsEventData& eventData) {
    const auto on = eventData.empty() ? std::nullopt : EventPayload::ReadBool(eventData[0]);
    if (!on) {
        ReportMalformed();
        return;
    }
    SendEvent(*on ? "Settings_Vibration_On_Click" : "Settings_Vibration_Off_Click");
}

// Reads its payload exactly as the vibration hook does, and entries after the first are ignored.
void FirebaseAnalyticsAdaptor::TrackSettingsSoundClick(const AnalyticsEventData& eventData) {
    const auto on = eventData.empty() ? std::nullopt : EventPayload::ReadBool(eventData[0]);
    if (!on) {
        ReportMalformed();
        return;
    }
    SendEvent(*on ? "Settings_Sound_On_Click" : "Settings_Sound_Off_Click");
}

// The payload is not looked at, so an empty one is fine and this hook cannot report a malformed
// one.
void FirebaseAnalyticsAdaptor::TrackSettingsGDPRClick(const AnalyticsEventData& eventData) {
    (void)eventData;
    SendEvent("Settings_GDPR_View_Click");
}

// A banner has neither a reward type nor a context, so the ad unit and the placement are what
// identify the impression.
void FirebaseAnalyticsAdaptor::TrackBannerAdImpression(const std::string& adNetwork,
                                                       const std::string& placementId, double revenue,
                                                       const std::string& adUnitID) {
    SendEvent("Ad_Banner_Impression", {Text("ad_network", adNetwork), Text("placement_id", placementId),
                                       Double("revenue", revenue), Text("ad_unit_id", adUnitID)});
}

void FirebaseAnalyticsAdaptor::TrackBannerRequested(const std::string& adUnitID,
                                                    const std::string& keywords) {
    SendEvent("Ad_Banner_Requested", {Text("ad_unit_id", adUnitID), Text("keywords", keywords)});
}

void FirebaseAnalyticsAdaptor::TrackBannerLoaded(const std::string& adUnitID) {
    SendEvent("Ad_Banner_Loaded", {Text("ad_unit_id", adUnitID)});
}

// The reason is passed on as it was received, without being checked against a list of known ones.
void FirebaseAnalyticsAdaptor::TrackBannerFailed(const std::string& adUnitID, const std::string& reason) {
    SendEvent("Ad_Banner_Failed", {Text("ad_unit_id", adUnitID), Text("reason", reason)});
}

void FirebaseAnalyticsAdaptor::TrackBannerClick(const std::string& adUnitID) {
    SendEvent("Ad_Banner_Click", {Text("ad_unit_id", adUnitID)});
}

// The cases go by the numeric value of AdType: 0 is a banner, 1 a rewarded ad and 2 an
// interstitial. Renumbering the enum would therefore change which event is sent without any
// compile error. Any other value sends nothing and logs nothing.
void FirebaseAnalyticsAdaptor::TrackAdRequestTimeout(AdType adType) {
    switch (static_cast<int>(adType)) {
        case 0:
            SendEvent("Ad_Banner_Request_Timeout");
            break;
        case 1:
            SendEvent("Ad_Rewarded_Request_Timeout");
            break;
        case 2:
            SendEvent("Ad_Interstitial_Request_Timeout");
            break;
        default:
            break;
    }
}

// The session hooks take all their values as ready text, times and numbers included. As the
// arguments are all strings, only their order keeps them apart; the session number comes last in
// the signature but third in the event.
void FirebaseAnalyticsAdaptor::TrackSessionStart(const std::string& sdkVersion, const std::string& sessionID,
                                                 const std::string& startTime, const std::string& freshMemory,
                                                 const std::string& sessionNo) {
    SendEvent("SDKSession_Start",
              {Text("sdk_version", sdkVersion), Text("session_id", sessionID), Text("session_no", sessionNo),
               Text("start_time", startTime), Text("fresh_memory", freshMemory)});
}

// Has the start event's shape with the end time and the duration in place of the start time and
// the memory figure.
void FirebaseAnalyticsAdaptor::TrackSessionEnd(const std::string& sdkVersion, const std::string& sessionID,
                                               const std::string& endTime, const std::string& duration,
                                               const std::string& sessionNo) {
    SendEvent("SDKSession_End",
              {Text("sdk_version", sdkVersion), Text("session_id", sessionID), Text("session_no", sessionNo),
               Text("end_time", endTime), Text("duration", duration)});
}

// The fullest of the four session events: it carries the duration, as the end and pause events do,
// and the memory figure, as the start event does.
void FirebaseAnalyticsAdaptor::TrackSessionContinue(
    const std::string& sdkVersion, const std::string& sessionID, const std::string& continueTime,
    const std::string& duration, const std::string& freshMemory, const std::string& sessionNo) {
    SendEvent("SDKSession_Continue", {Text("sdk_version", sdkVersion), Text("session_id", sessionID),
                                      Text("session_no", sessionNo), Text("continue_time", continueTime),
                                      Text("duration", duration), Text("fresh_memory", freshMemory)});
}

// Differs from TrackSessionEnd only in its event name and in the name of its time parameter, so
// the two must be kept apart by those.
void FirebaseAnalyticsAdaptor::TrackSessionPause(const std::string& sdkVersion, const std::string& sessionID,
                                                 const std::string& pauseTime, const std::string& duration,
                                                 const std::string& sessionNo) {
    SendEvent("SDKSession_Pause",
              {Text("sdk_version", sdkVersion), Text("session_id", sessionID), Text("session_no", sessionNo),
               Text("pause_time", pauseTime), Text("duration", duration)});
}

// The reason and the applicability are sent as the texts NameOf gives, not as numbers, so changing
// those texts changes the reported values. The two consents follow as separate flags, since one
// may be given without the other.
void FirebaseAnalyticsAdaptor::TrackConsentStatusChange(ConsentChangeReason reason,
                                                        ConsentApplicability applicability,
                                                        bool analyticsConsent, bool adConsent) {
    SendEvent("Consent_Status_Change",
              {Text("reason", NameOf(reason)), Text("applicability", NameOf(applicability)),
               Text("analytics_consent", EventPayload::BoolText(analyticsConsent)),
               Text("ad_consent", EventPayload::BoolText(adConsent))});
}

void FirebaseAnalyticsAdaptor::TrackConsentPopupOpen(const std::string& reason) {
    SendEvent("Consent_Popup_Open", {Text("reason", reason)});
}

// Only the probability is reported. The feature values are accepted because the hook has them in
// its signature, and none of them reaches the service.
void FirebaseAnalyticsAdaptor::TrackHardcoreUserModel(const std::string& probability,
                                                      const AnalyticsFeatureValues& featureValues) {
    (void)featureValues;
    SendEvent("Hardcore_User_Model_Result", {Text("probability", probability)});
}

// The four values arrive as text and are sent unparsed. Their order in the signature is what ties
// each one to its parameter name.
void FirebaseAnalyticsAdaptor::TrackAdChurnSegments(const std::string& pSerialChurner,
                                                    const std::string& pAdTolerator,
                                                    const std::string& pIntAdChurn,
                                                    const std::string& pIntAdChurnNoReturn) {
    SendEvent("Ad_Churner_Segment_Assignment",
              {Text("p_serial_churner", pSerialChurner), Text("p_ad_tolerator", pAdTolerator),
               Text("p_int_ad_churn", pIntAdChurn), Text("p_int_ad_churn_no_return", pIntAdChurnNoReturn)});
}

void FirebaseAnalyticsAdaptor::TrackSignUp(const std::string& appVersion, const std::string& deviceModel) {
    SendEvent("Sign_Up", {Text("app_version", appVersion), Text("device_model", deviceModel)});
}

// The error text is sent on every call, even when it is empty, so the presence of the error
// parameter does not by itself mean a failure.
void FirebaseAnalyticsAdaptor::TrackIDFAResponse(const std::string& advertisingId,
                                                 const std::string& trackingEnabled,
                                                 const std::string& errorMsg) {
    SendEvent("IDFA_Response", {Text("advertising_id", advertisingId),
                                Text("tracking_enabled", trackingEnabled), Text("error", errorMsg)});
}

// The count comes from the payload's first entry, so an empty payload is malformed even though the
// popup did open. The same holds for the result hooks below that read entry 0.
void FirebaseAnalyticsAdaptor::TrackNorvoConsentPopupOpened(const AnalyticsEventData& eventData) {
    SendItems("Norvo_Consent_Popup_Opened", eventData, {{"popup_open_count", 0}});
}

void FirebaseAnalyticsAdaptor::TrackNorvoConsentPopupResult(const AnalyticsEventData& eventData) {
    SendItems("Norvo_Consent_Popup_Result", eventData, {{"norvo_consent_result", 0}});
}

// Takes no payload, so unlike the result event that goes with it, it cannot be rejected.
void FirebaseAnalyticsAdaptor::TrackATTPopupOpened() {
    SendEvent("ATT_Popup_Opened");
}

void FirebaseAnalyticsAdaptor::TrackATTPopupResult(const AnalyticsEventData& eventData) {
    SendItems("ATT_Popup_Result", eventData, {{"att_result", 0}});
}

// Uses the same att_result parameter as the popup's result, which leaves the event name to show
// whether the answer came from the popup or from the bypass.
void FirebaseAnalyticsAdaptor::TrackATTBypassResult(const AnalyticsEventData& eventData) {
    SendItems("ATT_Bypass_Result", eventData, {{"att_result", 0}});
}

void FirebaseAnalyticsAdaptor::TrackFakeNativeConsentPopupOpened() {
    SendEvent("Fake_Native_Popup_Opened");
}

void FirebaseAnalyticsAdaptor::TrackFakeNativeConsentPopupResult(const AnalyticsEventData& eventData) {
    SendItems("Fake_Native_Popup_Result", eventData, {{"fake_native_popup_result", 0}});
}

// The whole configuration travels as a single text parameter, taken from the first entry and not
// parsed here.
void FirebaseAnalyticsAdaptor::TrackRemoteConfigValues(const AnalyticsEventData& eventData) {
    SendItems("Remote_Configs_Fetched", eventData, {{"config_json", 0}});
}

// Takes the same path as TrackCustomEvent, so one payload gives the same event through either
// hook, and nothing in that event tells which of the two was called.
void FirebaseAnalyticsAdaptor::TrackExternalEvent(const AnalyticsEventData& eventData) {
    SendNamedByPayload(eventData);
}

}  // namespace norvo
