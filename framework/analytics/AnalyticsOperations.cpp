/*
 * Turns the positional string payload of an analytics event into a hook call on the adaptors,
 * parsing items only where a value is logged or checked. Reading is all or nothing: the P
 * functions throw before ForEachAdaptor starts, so a short or malformed payload reaches no
 * adaptor. The methods change no member state; their hook lambdas capture the payload and locals
 * by reference, so the hooks have to run before the operation returns. Operations that can throw
 * rely on their caller's Route, except for two near the end that open a Route of their own.
 */
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/AnalyticsPayload.h"
#include "framework/core/BoolText.h"
#include "framework/core/IABTestingManager.h"
#include "framework/core/NorvoExtensions.h"
#include "framework/core/NorvoGameManager.h"

// The routing operations: each reads what it needs of its event before any adaptor is called (a
// read that fails throws, and Route catches it), writes its one log line and calls its hook on
// every adaptor.

namespace norvo {
namespace {

using Data = AnalyticsEventData;
using P = AnalyticsPayload;

// Short form for the info level; the three operations that log an eventID call Log::Warning
// directly instead.
void Info(const std::string& line) {
    engine::Log::Info(line);
}

}  // namespace

// --- Game events ---

void AnalyticsManager::TrackHardcoreUserModel(const Data& data) {
    // Binds to the string inside the payload without a copy, so it is valid only while data lives.
    // An empty payload throws here.
    const std::string& probability = P::Item(data, 0);
    // Pairs start at item 1 because item 0 is the probability: {"0.8", "a", "1", "b"} gives a=1,
    // and the lone "b" is left out rather than refused.
    const AnalyticsFeatureValues values = P::FeatureValues(data);
    ForEachAdaptor("TrackHardcoreUserModel",
                   [&](AnalyticsAdaptor& a) { a.TrackHardcoreUserModel(probability, values); });
}

// Takes the same payload shape as TrackHardcoreUserModel and differs only in the hook it calls.
void AnalyticsManager::TrackHighValueUserModel(const Data& data) {
    const std::string& probability = P::Item(data, 0);
    const AnalyticsFeatureValues values = P::FeatureValues(data);
    ForEachAdaptor("TrackHighValueUserModel",
                   [&](AnalyticsAdaptor& a) { a.TrackHighValueUserModel(probability, values); });
}

void AnalyticsManager::TrackAdChurnModel(const Data& data) {
    // The argument is the last index, not a count: index 5 demands six items, and a payload of
    // five throws. The unchecked data[0] to data[5] below depend on it.
    P::Require(data, 5);
    ForEachAdaptor("TrackAdChurnModel", [&](AnalyticsAdaptor& a) {
        a.TrackAdChurnModel(data[0], data[1], data[2], data[3], data[4], data[5]);
    });
}

void AnalyticsManager::TrackAdChurnSegments(const Data& data) {
    // Four items are needed, since the hook takes data[0] to data[3] one by one.
    P::Require(data, 3);
    ForEachAdaptor("TrackAdChurnSegments",
                   [&](AnalyticsAdaptor& a) { a.TrackAdChurnSegments(data[0], data[1], data[2], data[3]); });
}

// The parsed numbers serve the log line only, yet they also validate the event: a level of "x"
// throws and no adaptor is called. The hook gets the payload as its original strings.
void AnalyticsManager::TrackLevelStart(const Data& data) {
    const int level = P::Int32(data, 0);
    const int segment = P::Int32(data, 1);
    Info("[TRACK] TrackLevelStart: level=" + std::to_string(level) + " segment=" + std::to_string(segment));
    ForEachAdaptor("TrackLevelStart", [&](AnalyticsAdaptor& a) { a.TrackLevelStart(data); });
}

void AnalyticsManager::TrackLevelComplete(const Data& data) {
    const int level = P::Int32(data, 0);
    // Coins must be a whole number; "12.5" refuses the entire event, not just this item.
    const int coins = P::Int32(data, 1);
    Info("[TRACK] TrackLevelComplete: level=" + std::to_string(level) +
         " total coins=" + std::to_string(coins));
    ForEachAdaptor("TrackLevelComplete", [&](AnalyticsAdaptor& a) { a.TrackLevelComplete(data); });
}

void AnalyticsManager::TrackLevelFail(const Data& data) {
    const int level = P::Int32(data, 0);
    // Read as a float here, while TrackLevelStart reads its segment as an integer: "2.5" passes
    // here and is refused there.
    const float segment = P::Float(data, 1);
    Info("[TRACK] TrackLevelFail: level=" + std::to_string(level) +
         " segment=" + NorvoExtensions::ToInvariantFixedPointString(segment));
    ForEachAdaptor("TrackLevelFail", [&](AnalyticsAdaptor& a) { a.TrackLevelFail(data); });
}

void AnalyticsManager::TrackCustomEvent(const Data& data) {
    // The id is read while the line is being built, so an empty payload throws before anything is
    // logged.
    engine::Log::Warning("[TRACK] TrackCustomEvent: eventID=" + P::Item(data, 0));
    ForEachAdaptor("TrackCustomEvent", [&](AnalyticsAdaptor& a) { a.TrackCustomEvent(data); });
}

void AnalyticsManager::TrackLevelProgress(const Data& data) {
    // Only item 0 is required; further items reach the adaptors unchecked and unlogged.
    engine::Log::Warning("[TRACK] TrackLevelProgress: eventID=" + P::Item(data, 0));
    ForEachAdaptor("TrackLevelProgress", [&](AnalyticsAdaptor& a) { a.TrackLevelProgress(data); });
}

void AnalyticsManager::TrackLevelResumed(const Data& data) {
    // Same contract as TrackLevelProgress: an id at item 0, and the rest passed on as it came.
    engine::Log::Warning("[TRACK] TrackLevelResumed: eventID=" + P::Item(data, 0));
    ForEachAdaptor("TrackLevelResumed", [&](AnalyticsAdaptor& a) { a.TrackLevelResumed(data); });
}

void AnalyticsManager::TrackSessionStateUpdate(const Data& data) {
    // Checking the highest index once covers the direct reads of data[0] to data[6], so seven
    // items are needed.
    P::Require(data, 6);
    Info("[TRACK] TrackSessionStateUpdate:sessionId=" + data[0] + ":sessionStartTime=" + data[1] +
         ":sessionEndTime=" + data[2] + ":sessionOnlineDuration=" + data[3] + ":sessionOfflineDuration=" +
         data[4] + ":sessionInactiveDuration=" + data[5] + ":sessionTotalDuration=" + data[6]);
    ForEachAdaptor("TrackSessionStateUpdate", [&](AnalyticsAdaptor& a) { a.TrackSessionStateUpdate(data); });
}

void AnalyticsManager::TrackLevelStateUpdate(const Data& data) {
    // Nine items are needed, the longest fixed payload among these operations.
    P::Require(data, 8);
    Info("[TRACK] TrackLevelStateUpdate:levelId=" + data[0] + ":attempNo=" + data[1] +
         ":levelStartTime=" + data[2] + ":levelEndTime=" + data[3] + ":levelStatus=" + data[4] +
         ":levelOnlineDuration=" + data[5] + ":levelOfflineDuration=" + data[6] +
         ":levelInactiveDuration=" + data[7] + ":levelTotalDuration=" + data[8]);
    ForEachAdaptor("TrackLevelStateUpdate", [&](AnalyticsAdaptor& a) { a.TrackLevelStateUpdate(data); });
}

void AnalyticsManager::TrackIAPRequested(const Data& data) {
    // Demands five items. Longer payloads are accepted, and the extra items travel on to the hook
    // because it receives the whole payload.
    P::Require(data, 4);
    Info("[TRACK] IAP_Request: currencyCode=" + data[0] + " amount=" + data[1] + " item_type=" + data[2] +
         " item_id=" + data[3] + " cart_type=" + data[4]);
    ForEachAdaptor("TrackIAPRequested", [&](AnalyticsAdaptor& a) { a.TrackIAPRequested(data); });
}

// Item 0 is the store receipt: it goes to the adaptors, never to the log.
void AnalyticsManager::TrackIAPResponse(const Data& data) {
    // Seven items, counting item 0, which the line below skips by starting at data[1].
    P::Require(data, 6);
    Info("[TRACK] IAP_Response: currencyCode=" + data[1] + " amount=" + data[2] + " product_type=" + data[3] +
         " product_id=" + data[4] + " cart_type=" + data[5] + " status" + data[6]);
    ForEachAdaptor("TrackIAPResponse", [&](AnalyticsAdaptor& a) { a.TrackIAPResponse(data); });
}

void AnalyticsManager::TrackSubscriptionRequested(const Data& data) {
    // Demands four items. There is no item in front of the currency code here, so positions are
    // one lower than in TrackSubscriptionResponse.
    P::Require(data, 3);
    Info("[TRACK] Subscription_Request: currencyCode=" + data[0] + " amount=" + data[1] +
         " product_type=" + data[2] + " product_id" + data[3]);
    ForEachAdaptor("TrackSubscriptionRequested",
                   [&](AnalyticsAdaptor& a) { a.TrackSubscriptionRequested(data); });
}

// Item 0 is the store receipt: it goes to the adaptors, never to the log.
void AnalyticsManager::TrackSubscriptionResponse(const Data& data) {
    // Demands six items, item 0 included although the log line starts at data[1].
    P::Require(data, 5);
    Info("[TRACK] Subscription_Response: currencyCode=" + data[1] + " amount=" + data[2] +
         " product_type=" + data[3] + " product_id=" + data[4] + " status" + data[5]);
    ForEachAdaptor("TrackSubscriptionResponse",
                   [&](AnalyticsAdaptor& a) { a.TrackSubscriptionResponse(data); });
}

// Item 0 is the advertising id: it goes to the adaptors, never to the log.
void AnalyticsManager::TrackIDFAResponse(const Data& data) {
    // All three items are needed because the hook takes them as separate arguments; items 1 and 2
    // are logged as text without being parsed.
    P::Require(data, 2);
    Info("[TRACK] IDFA_Response: trackingEnabled=" + data[1] + " error:" + data[2]);
    ForEachAdaptor("TrackIDFAResponse",
                   [&](AnalyticsAdaptor& a) { a.TrackIDFAResponse(data[0], data[1], data[2]); });
}

void AnalyticsManager::TrackSessionStart(const Data& data) {
    // Five items are needed although the line shows three: items 3 and 4 go to the hook alone, and
    // lowering the index would leave those reads unchecked.
    P::Require(data, 4);
    Info("[TRACK] TrackSessionStart | SDK Version:" + data[0] + " | Session ID:" + data[1] +
         " | Session Start Time: " + data[2]);
    ForEachAdaptor("TrackSessionStart", [&](AnalyticsAdaptor& a) {
        a.TrackSessionStart(data[0], data[1], data[2], data[3], data[4]);
    });
}

void AnalyticsManager::TrackSessionEnd(const Data& data) {
    // Item 4 is not logged but is still required, because the hook reads data[4].
    P::Require(data, 4);
    Info("[TRACK] TrackSessionEnd | SDK Version:" + data[0] + " | Session ID:" + data[1] +
         " | Session End Time: " + data[2] + " | Session Duration: " + data[3]);
    ForEachAdaptor("TrackSessionEnd", [&](AnalyticsAdaptor& a) {
        a.TrackSessionEnd(data[0], data[1], data[2], data[3], data[4]);
    });
}

void AnalyticsManager::TrackSessionPause(const Data& data) {
    // Same item layout as TrackSessionEnd, with the pause time at item 2.
    P::Require(data, 4);
    Info("[TRACK] TrackSessionPause | SDK Version:" + data[0] + " | Session ID:" + data[1] +
         " | Session Pause Time: " + data[2] + " | Session Duration: " + data[3]);
    ForEachAdaptor("TrackSessionPause", [&](AnalyticsAdaptor& a) {
        a.TrackSessionPause(data[0], data[1], data[2], data[3], data[4]);
    });
}

void AnalyticsManager::TrackSessionContinue(const Data& data) {
    // Needs one item more than the other session calls: the hook takes six arguments, of which
    // items 4 and 5 are not logged.
    P::Require(data, 5);
    Info("[TRACK] TrackSessionContinue | SDK Version:" + data[0] + " | Session ID:" + data[1] +
         " | Session Continue Time: " + data[2] + " | Session Duration: " + data[3]);
    ForEachAdaptor("TrackSessionContinue", [&](AnalyticsAdaptor& a) {
        a.TrackSessionContinue(data[0], data[1], data[2], data[3], data[4], data[5]);
    });
}

void AnalyticsManager::TrackSignUp(const Data& data) {
    // Two items, both logged and both passed as separate arguments.
    P::Require(data, 1);
    Info("[TRACK] TrackSignUp | App Version:" + data[0] + " | Device Model:" + data[1]);
    ForEachAdaptor("TrackSignUp", [&](AnalyticsAdaptor& a) { a.TrackSignUp(data[0], data[1]); });
}

// An odd number of items after the id is a name without value: the whole event is refused.
void AnalyticsManager::TrackExternalEvent(const Data& data) {
    std::string line = "[TRACK] Track External Event | eventId:" + P::Item(data, 0);
    // Walks the pairs: {"e", "k", "v"} adds " | k:v" at i=1 and stops at i=3. With {"e", "k"},
    // data[1] exists but Item(data, 2) throws, which is how a missing value is found.
    for (std::size_t i = 1; i < data.size(); i += 2) {
        line += " | " + data[i] + ":" + P::Item(data, i + 1);
    }
    // Logged only once the loop has seen every pair, so a refused event leaves no partial info
    // line.
    Info(line);
    ForEachAdaptor("TrackExternalEvent", [&](AnalyticsAdaptor& a) { a.TrackExternalEvent(data); });
}

void AnalyticsManager::TrackNorvoConsentPopupOpened(const Data& data) {
    // The count is logged as text; a value that is not a number does not refuse the event.
    Info("[TRACK] Norvo_Consent_Popup_Opened: popupOpenCount=" + P::Item(data, 0));
    ForEachAdaptor("TrackNorvoConsentPopupOpened",
                   [&](AnalyticsAdaptor& a) { a.TrackNorvoConsentPopupOpened(data); });
}

void AnalyticsManager::TrackNorvoConsentPopupResult(const Data& data) {
    // Requires item 0 but does not check which value it holds.
    Info("[TRACK] Norvo_Consent_Popup_Result: norvoConsentResult=" + P::Item(data, 0));
    ForEachAdaptor("TrackNorvoConsentPopupResult",
                   [&](AnalyticsAdaptor& a) { a.TrackNorvoConsentPopupResult(data); });
}

// Reads nothing from the payload, so an empty one is accepted.
void AnalyticsManager::TrackATTPopupOpened(const Data&) {
    Info("[TRACK] ATT_Popup_Opened");
    ForEachAdaptor("TrackATTPopupOpened", [](AnalyticsAdaptor& a) { a.TrackATTPopupOpened(); });
}

void AnalyticsManager::TrackATTPopupResult(const Data& data) {
    // A missing result throws while the line is built, before the log or the adaptors are reached.
    Info("[TRACK] ATT_Popup_Result: attResult=" + P::Item(data, 0) + " ");
    ForEachAdaptor("TrackATTPopupResult", [&](AnalyticsAdaptor& a) { a.TrackATTPopupResult(data); });
}

void AnalyticsManager::TrackATTBypassed(const Data& data) {
    Info("[TRACK] ATT_Bypass_Result: attResult=" + P::Item(data, 0) + " ");
    // The adaptor's hook is called TrackATTBypassResult, and the string follows the hook rather
    // than this operation.
    ForEachAdaptor("TrackATTBypassResult", [&](AnalyticsAdaptor& a) { a.TrackATTBypassResult(data); });
}

// --- UI events ---

void AnalyticsManager::TrackSettingsSoundClick(const Data& data) {
    // Boolean accepts " TRUE " as well as "true" and throws for anything else, such as "1". The
    // adaptors still get the item as it was written, not the parsed value.
    Info(std::string("[TRACK] TrackSettingsSoundClick: status=") + BoolText(P::Boolean(data, 0)));
    ForEachAdaptor("TrackSettingsSoundClick", [&](AnalyticsAdaptor& a) { a.TrackSettingsSoundClick(data); });
}

void AnalyticsManager::TrackSettingsVibrationClick(const Data& data) {
    // Parsed for the log and as a check, in the same way as the sound click.
    Info(std::string("[TRACK] TrackSettingsVibrationClick: status=") + BoolText(P::Boolean(data, 0)));
    ForEachAdaptor("TrackSettingsVibrationClick",
                   [&](AnalyticsAdaptor& a) { a.TrackSettingsVibrationClick(data); });
}

void AnalyticsManager::TrackSettingsGDPRClick(const Data& data) {
    // No item is read, so the payload is passed on whatever its length.
    Info("[TRACK] TrackSettingsGDPRClick");
    ForEachAdaptor("TrackSettingsGDPRClick", [&](AnalyticsAdaptor& a) { a.TrackSettingsGDPRClick(data); });
}

void AnalyticsManager::TrackConsentPopupOpened(const Data& data) {
    // The adaptors receive this one string instead of the payload, so any further items stop here.
    const std::string& reason = P::Item(data, 0);
    Info("[TRACK] TrackConsentPopupOpened | Open Reason: " + reason);
    ForEachAdaptor("TrackConsentPopupOpen", [&](AnalyticsAdaptor& a) { a.TrackConsentPopupOpen(reason); });
}

// --- A/B testing and consent ---

void AnalyticsManager::OnRemoteConfigsFetched() {
    Info("[REMOTE CONF] configs are fetched. Event will be fired.");
    // Fetched once before the adaptors are called, so they share one text, and wrapped as an event
    // payload because the hook takes that type.
    const Data config{NorvoGameManager::Instance()->ABTestingManager()->GetRemoteConfigJSON()};
    ForEachAdaptor("TrackRemoteConfigValues",
                   [&](AnalyticsAdaptor& a) { a.TrackRemoteConfigValues(config); });
}

void AnalyticsManager::TrackConsentStatusChange(ConsentChangeReason reason,
                                                ConsentApplicability applicability, bool analyticsConsent,
                                                bool adConsent) {
    // Consent that was collected earlier is being applied again, so no adaptor hears of it; the
    // info line is the only trace.
    if (reason == ConsentChangeReason::Skip) {
        Info("[TRACK] Applying already collected consent, skipping analytics event.");
        return;
    }
    Info("[TRACK] TrackConsentStatusChange | Reason: " + std::string(NameOf(reason)) +
         " | Applicability: " + std::string(NameOf(applicability)) +
         " | Analytics Consent: " + BoolText(analyticsConsent) + " | Ad Consent: " + BoolText(adConsent));
    ForEachAdaptor("TrackConsentStatusChange", [&](AnalyticsAdaptor& a) {
        a.TrackConsentStatusChange(reason, applicability, analyticsConsent, adConsent);
    });
}

// --- Operations no event reaches ---

void AnalyticsManager::TrackResourceProgression(int amount) {
    // The argument is already an int, so there is no payload read that could fail and no Route
    // around the call.
    Info("[TRACK] TrackResourceProgression: amount=" + std::to_string(amount));
    ForEachAdaptor("TrackResourceProgression",
                   [&](AnalyticsAdaptor& a) { a.TrackResourceProgression(amount); });
}

void AnalyticsManager::TrackResourceAd(int amount) {
    Info("[TRACK] TracResourceAd: amount=" + std::to_string(amount));
    ForEachAdaptor("TrackResourceAd", [&](AnalyticsAdaptor& a) { a.TrackResourceAd(amount); });
}

void AnalyticsManager::TrackAdRequestTimeout(const Data& data) {
    // No subscription wraps this operation, so it opens its own Route; a failed ParseAdType is
    // logged under this name instead of reaching the caller.
    Route("TrackAdRequestTimeout", [&] {
        const AdType adType = P::ParseAdType(data);
        ForEachAdaptor("TrackAdRequestTimeout",
                       [&](AnalyticsAdaptor& a) { a.TrackAdRequestTimeout(adType); });
    });
}

void AnalyticsManager::TrackFakeNativeConsentPopupOpened(const Data&) {
    // Nothing is read from the payload, hence no Route here, unlike the result operation below.
    Info("[TRACK] Fake_Popup_Opened");
    ForEachAdaptor("TrackFakeNativeConsentPopupOpened",
                   [](AnalyticsAdaptor& a) { a.TrackFakeNativeConsentPopupOpened(); });
}

void AnalyticsManager::TrackFakeNativeConsentPopupResult(const Data& data) {
    // Item may throw for an empty payload, and the Route here keeps that from the caller.
    Route("TrackFakeNativeConsentPopupResult", [&] {
        Info("[TRACK] Fake_Popup_Result: attResult=" + P::Item(data, 0) + " ");
        ForEachAdaptor("TrackFakeNativeConsentPopupResult",
                       [&](AnalyticsAdaptor& a) { a.TrackFakeNativeConsentPopupResult(data); });
    });
}

}  // namespace norvo
