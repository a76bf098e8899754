/*
 * Turns the framework's tracking hooks into the four event kinds of the GameAnalytics service:
 * business, design, progression and resource. A hook checks its payload with the shared helpers,
 * builds an EventArgs through one of the New...Event functions and passes it to SendEvent, which
 * gives it to the queue together with the adaptor's current readiness. Deliver translates an event
 * into the matching service call. Hooks whose payload does not read log the problem and send
 * nothing, except that missing or unreadable progress counts as 0. The user id goes straight to
 * the service.
 */
#include "framework/analytics/adaptors/GameAnalyticsAdaptor.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/log/Log.h"
#include "framework/analytics/payload/EventPayload.h"

namespace norvo {
namespace {

using device::ProgressionStatus;
using device::ResourceFlowType;

// Shared by the payload helpers and hooks. The line does not say which hook failed, so a payload
// should be reported once only; helpers that report themselves leave their callers nothing to log.
void ReportMalformed() {
    engine::Log::Error("[TRACK][FAIL] eventData is not constructed properly.");
}

// A progress text that does not read as a number counts as 0.
float Progress(const AnalyticsEventData& eventData) {
    // The size test covers a payload without a second item in the same way, so callers may pass a
    // payload that holds only the level.
    return eventData.size() < 2 ? 0.0f : EventPayload::ReadFloat(eventData[1]).value_or(0.0f);
}

}  // namespace

// The amount is in cents; SendPurchase does the conversion before this is called. Fields belonging
// to the other event kinds keep their defaults, and Deliver does not read them for this type.
GameAnalyticsAdaptor::EventArgs GameAnalyticsAdaptor::NewBusinessEvent(std::string currency, int amount,
                                                                       std::string itemType,
                                                                       std::string itemId,
                                                                       std::string cartType) {
    EventArgs event;
    event.Type = EventType::Business;
    event.Currency = std::move(currency);
    event.Amount = amount;
    event.ItemType = std::move(itemType);
    event.ItemId = std::move(itemId);
    event.CartType = std::move(cartType);
    return event;
}

// Builds the plain design event and then sets its value. Setting it at all is what selects the
// service call with a value, so a value of 0 is still sent.
GameAnalyticsAdaptor::EventArgs GameAnalyticsAdaptor::NewDesignEvent(std::string eventName, float value) {
    EventArgs event = NewDesignEvent(std::move(eventName));
    event.Value = value;
    return event;
}

// Leaves Value unset, which makes Deliver use the service call that takes only a name.
GameAnalyticsAdaptor::EventArgs GameAnalyticsAdaptor::NewDesignEvent(std::string eventName) {
    EventArgs event;
    event.Type = EventType::Design;
    event.EventName = std::move(eventName);
    return event;
}

// Adds a score to the plain progression event. As with a design value, a score of 0 counts as
// present.
GameAnalyticsAdaptor::EventArgs GameAnalyticsAdaptor::NewProgressionEvent(ProgressionStatus progStatus,
                                                                          std::string progression01,
                                                                          int score) {
    EventArgs event = NewProgressionEvent(progStatus, std::move(progression01));
    event.Score = score;
    return event;
}

// Leaves Score unset; a failed level is sent this way.
GameAnalyticsAdaptor::EventArgs GameAnalyticsAdaptor::NewProgressionEvent(ProgressionStatus progStatus,
                                                                          std::string progression01) {
    EventArgs event;
    event.Type = EventType::Progress;
    event.ProgStatus = progStatus;
    event.Progression01 = std::move(progression01);
    return event;
}

// Uses the same Currency, Amount, ItemType and ItemId fields as a business event, but here Amount
// is a quantity of game currency and not cents. Type tells the two apart.
GameAnalyticsAdaptor::EventArgs GameAnalyticsAdaptor::NewResourceEvent(ResourceFlowType flowType,
                                                                       std::string currency, int amount,
                                                                       std::string itemType,
                                                                       std::string itemId) {
    EventArgs event;
    event.Type = EventType::Resource;
    event.FlowType = flowType;
    event.Currency = std::move(currency);
    event.Amount = amount;
    event.ItemType = std::move(itemType);
    event.ItemId = std::move(itemId);
    return event;
}

GameAnalyticsAdaptor::GameAnalyticsAdaptor(std::string name, std::shared_ptr<SDKInitializationStep> step,
                                           std::shared_ptr<device::GameAnalytics> service)
    : AnalyticsAdaptor(std::move(name), std::move(step)), _service(std::move(service)) {}

// Readiness is read for each event at the moment it is tracked, and the queue uses it to choose
// between sending and holding. Hooks go through here and do not call the service themselves, as
// that would bypass the holding.
void GameAnalyticsAdaptor::SendEvent(const EventArgs& event) {
    _queuedEvents.Track(IsAdaptorReady(), event);
}

// Type decides which fields are meaningful, so a new event kind needs both a function that fills
// its fields and a case here.
void GameAnalyticsAdaptor::Deliver(const EventArgs& event) {
    switch (event.Type) {
        case EventType::Business:
            _service->AddBusinessEvent(event.Currency, event.Amount, event.ItemType, event.ItemId,
                                       event.CartType);
            break;
        case EventType::Design:
            // Tests whether a value was set, not whether it differs from zero: a level progress of
            // 0.0 takes this branch.
            if (event.Value) {
                _service->AddDesignEvent(event.EventName, *event.Value);
            } else {
                _service->AddDesignEvent(event.EventName);
            }
            break;
        case EventType::Progress:
            // The same presence test, so a level finished with 0 coins still reports a score of 0.
            if (event.Score) {
                _service->AddProgressionEvent(event.ProgStatus, event.Progression01, *event.Score);
            } else {
                _service->AddProgressionEvent(event.ProgStatus, event.Progression01);
            }
            break;
        case EventType::Resource:
            // The amount stays an integer until this call, which is given a float. A float holds
            // whole numbers exactly up to 16,777,216.
            _service->AddResourceEvent(event.FlowType, event.Currency, static_cast<float>(event.Amount),
                                       event.ItemType, event.ItemId);
            break;
    }
}

void GameAnalyticsAdaptor::ClearQueue() {
    _queuedEvents.ClearQueue();
}

// Does not pass through the queue or look at readiness, so the service gets the id during this
// call.
void GameAnalyticsAdaptor::SetUserId(const std::string& userId) {
    _service->SetCustomId(userId);
}

// Custom events are not forwarded to this service, and the payload is neither read nor reported.
void GameAnalyticsAdaptor::TrackCustomEvent(const AnalyticsEventData& eventData) {
    (void)eventData;
}

// Reads item 0 as an integer and builds the name used for a level in both progression and design
// events: "3" gives "Level_3". An empty payload or an unreadable level is logged here, so a caller
// that gets no id just returns.
std::optional<std::string> GameAnalyticsAdaptor::LevelId(const AnalyticsEventData& eventData) {
    const auto level = eventData.empty() ? std::nullopt : EventPayload::ReadInteger(eventData[0]);
    if (!level) {
        ReportMalformed();
        return std::nullopt;
    }
    return "Level_" + std::to_string(*level);
}

// Session events carry the session id as their numeric value, so it has to read as a number. A
// failure is logged here and the empty result tells the hook to send nothing.
std::optional<float> GameAnalyticsAdaptor::SessionValue(const std::string& sessionID) {
    const auto value = EventPayload::ReadFloat(sessionID);
    if (!value) {
        ReportMalformed();
    }
    return value;
}

// Maps the flag in item 0 to the last part of a settings event's name, "On" or "Off". An empty
// payload or an unreadable flag is logged here and gives no result.
std::optional<std::string> GameAnalyticsAdaptor::Switch(const AnalyticsEventData& eventData) {
    const auto on = eventData.empty() ? std::nullopt : EventPayload::ReadBool(eventData[0]);
    if (!on) {
        ReportMalformed();
        return std::nullopt;
    }
    return *on ? "On" : "Off";
}

// Common path of the four purchase hooks. amountItem is the index of the price text and lastItem
// the highest index that the hook or its make function reads. The make functions index the payload
// without checks of their own, so raising an index there means raising lastItem too. make is
// called before this function returns, which lets the hooks capture eventData by reference.
void GameAnalyticsAdaptor::SendPurchase(const AnalyticsEventData& eventData, std::size_t amountItem,
                                        std::size_t lastItem,
                                        const std::function<EventArgs(int cents)>& make) {
    // lastItem is an index and not a count: with lastItem 4 the payload needs at least five items.
    if (eventData.size() <= lastItem) {
        ReportMalformed();
        return;
    }
    const auto amount = EventPayload::ReadDouble(eventData[amountItem]);
    // Rounding matters because most decimal prices have no exact binary form. 19.99 * 100.0 comes
    // out slightly below 1999, and the cast to int alone would cut it to 1998.
    const double cents = amount ? std::round(*amount * 100.0) : 0.0;
    // The range is checked before the cast, since converting a double that does not fit into an
    // int is undefined. The largest accepted amount is 2147483647 cents, and the same limit
    // applies to negative amounts.
    if (!amount || !std::isfinite(cents) || std::abs(cents) > std::numeric_limits<int>::max()) {
        // An unusable amount gets its own message, which shows the text that failed, instead of
        // the general malformed line.
        engine::Log::Info("[TRACK][FAIL] amount FORMAT FAIL:" + eventData[amountItem]);
        return;
    }
    SendEvent(make(static_cast<int>(cents)));
}

// Appends item 0 to the prefix unchanged, so "ATT:Popup:Result:" with "True" becomes
// "ATT:Popup:Result:True". The prefix has to end with its own colon. Further items are ignored.
void GameAnalyticsAdaptor::SendDesignWithItem(const std::string& prefix,
                                              const AnalyticsEventData& eventData) {
    if (eventData.empty()) {
        ReportMalformed();
        return;
    }
    SendEvent(NewDesignEvent(prefix + eventData[0]));
}

// Needs both the level and the coin count, which is sent as the score: {"3", "40"} starts
// "Level_3" with score 40.
void GameAnalyticsAdaptor::TrackLevelStart(const AnalyticsEventData& eventData) {
    const auto id = LevelId(eventData);
    const auto coins = eventData.size() < 2 ? std::nullopt : EventPayload::ReadInt32(eventData[1]);
    if (!id || !coins) {
        // LevelId has already logged a bad level, so only a missing or unreadable coin count is
        // reported here. Without this test a payload with both faults would be logged twice.
        if (id) {
            ReportMalformed();
        }
        return;
    }
    SendEvent(NewProgressionEvent(ProgressionStatus::Start, *id, *coins));
}

// Follows the same rules as the level start, including the single report, but marks the level as
// complete.
void GameAnalyticsAdaptor::TrackLevelComplete(const AnalyticsEventData& eventData) {
    const auto id = LevelId(eventData);
    const auto coins = eventData.size() < 2 ? std::nullopt : EventPayload::ReadInt32(eventData[1]);
    if (!id || !coins) {
        if (id) {
            ReportMalformed();
        }
        return;
    }
    SendEvent(NewProgressionEvent(ProgressionStatus::Complete, *id, *coins));
}

// Only the level is read. Further items, such as a progress, are ignored and the event has no
// score.
void GameAnalyticsAdaptor::TrackLevelFail(const AnalyticsEventData& eventData) {
    if (const auto id = LevelId(eventData)) {
        SendEvent(NewProgressionEvent(ProgressionStatus::Fail, *id));
    }
}

// Sent as a design event with the progress as its value: {"3", "0.25"} gives
// "Level_Progression:Level_3" with 0.25. Bad progress does not stop the event, but a bad level
// does.
void GameAnalyticsAdaptor::TrackLevelProgress(const AnalyticsEventData& eventData) {
    if (const auto id = LevelId(eventData)) {
        SendEvent(NewDesignEvent("Level_Progression:" + *id, Progress(eventData)));
    }
}

// Item 1 is the progress sent as the value and item 2 the last part of the name: {"3", "0.5",
// "menu"} gives "Level_Resumed:Level_3:menu" with 0.5.
void GameAnalyticsAdaptor::TrackLevelResumed(const AnalyticsEventData& eventData) {
    const auto id = LevelId(eventData);
    if (!id) {
        return;
    }
    // Guards the access to item 2 below. It comes after the level check has returned, so a payload
    // that fails both is logged once.
    if (eventData.size() < 3) {
        ReportMalformed();
        return;
    }
    SendEvent(NewDesignEvent("Level_Resumed:" + *id + ":" + eventData[2], Progress(eventData)));
}

// Expects currency, amount, item type, item id and cart type, in that order.
void GameAnalyticsAdaptor::TrackIAPRequested(const AnalyticsEventData& eventData) {
    SendPurchase(eventData, 1, 4, [&](int cents) {
        return NewBusinessEvent(eventData[0], cents, eventData[2], eventData[3], eventData[4]);
    });
}

// Expects seven items and does not send item 0. With "USD", "4.99", "gold", "gold_1", "shop" and
// "True" after it, the event has 499 cents, the item type "StatusTrue_Product_Typegold", the item
// id "gold_1" and the cart type "shop".
void GameAnalyticsAdaptor::TrackIAPResponse(const AnalyticsEventData& eventData) {
    SendPurchase(eventData, 2, 6, [&](int cents) {
        return NewBusinessEvent(eventData[1], cents, "Status" + eventData[6] + "_Product_Type" + eventData[3],
                                eventData[4], eventData[5]);
    });
}

// A subscription payload has no cart item, so the fixed text "Cart_Type" takes that place and four
// items are enough.
void GameAnalyticsAdaptor::TrackSubscriptionRequested(const AnalyticsEventData& eventData) {
    SendPurchase(eventData, 1, 3, [&](int cents) {
        return NewBusinessEvent(eventData[0], cents, eventData[2], "Product_Id" + eventData[3], "Cart_Type");
    });
}

// Expects six items and does not send item 0. The status, here item 5, is joined with the product
// type as in the purchase response, and the cart type is the same fixed text as for a subscription
// request.
void GameAnalyticsAdaptor::TrackSubscriptionResponse(const AnalyticsEventData& eventData) {
    SendPurchase(eventData, 2, 5, [&](int cents) {
        return NewBusinessEvent(eventData[1], cents, "Status" + eventData[5] + "_Product_Type" + eventData[3],
                                "Product_Id" + eventData[4], "Cart_Type");
    });
}

// Reported as a gain of the currency "Cash". The item type and item id are what separate it from
// currency earned by watching an ad.
void GameAnalyticsAdaptor::TrackResourceProgression(int amount) {
    SendEvent(NewResourceEvent(ResourceFlowType::Source, "Cash", amount, "GamePlay", "Progression"));
}

void GameAnalyticsAdaptor::TrackResourceAd(int amount) {
    SendEvent(NewResourceEvent(ResourceFlowType::Source, "Cash", amount, "Advertising", "RewardedAd"));
}

// The ad unit comes before the reward type in the name, an order shared with the click, dismiss
// and reward events. Changing it in one of them would split their reports.
void GameAnalyticsAdaptor::TrackRewardedAdTrigger(const std::string& rewardType,
                                                  const std::string& adUnitID) {
    SendEvent(NewDesignEvent("Ad:Rewarded:Trigger:" + adUnitID + ":" + rewardType));
}

// Sends two events for one impression. The first carries the revenue as its value and names the
// reward, network and placement; the second names the ad unit and has no value, so the revenue is
// not counted twice.
void GameAnalyticsAdaptor::TrackRewardedAdImpression(const std::string& rewardType,
                                                     const std::string& adNetwork,
                                                     const std::string& placementId, double revenue,
                                                     const std::string& adUnitID) {
    // The colon separates the levels of a design event's name, and the question mark keeps network
    // and placement together in one level.
    SendEvent(NewDesignEvent("Ad:Rewarded:Impression:" + rewardType + ":" + adNetwork + "?" + placementId,
                             static_cast<float>(revenue)));
    SendEvent(NewDesignEvent("Ad:Rewarded:AdUnit:" + adUnitID));
}

void GameAnalyticsAdaptor::TrackRewardedAdClick(const std::string& rewardType, const std::string& adUnitID) {
    SendEvent(NewDesignEvent("Ad:Rewarded:Click:" + adUnitID + ":" + rewardType));
}

void GameAnalyticsAdaptor::TrackRewardedAdDismiss(const std::string& rewardType,
                                                  const std::string& adUnitID) {
    SendEvent(NewDesignEvent("Ad:Rewarded:Dismiss:" + adUnitID + ":" + rewardType));
}

void GameAnalyticsAdaptor::TrackRewardedAdStatusChanged(const std::string& adUnitId, bool status) {
    SendEvent(
        NewDesignEvent("Ad:Rewarded:Status:Changed:" + adUnitId + ":" + EventPayload::BoolText(status)));
}

void GameAnalyticsAdaptor::TrackRewardedAdReward(const std::string& rewardType, const std::string& adUnitID) {
    SendEvent(NewDesignEvent("Ad:Rewarded:Reward:" + adUnitID + ":" + rewardType));
}

void GameAnalyticsAdaptor::TrackRewardedAdRequested(const std::string& adUnitID,
                                                    const std::string& keywords) {
    (void)keywords;
    SendEvent(NewDesignEvent("Ad:Rewarded:Requested:" + adUnitID));
}

void GameAnalyticsAdaptor::TrackRewardedAdLoaded(const std::string& adUnitID) {
    SendEvent(NewDesignEvent("Ad:Rewarded:Loaded:" + adUnitID));
}

// The failure reason is not sent, so failures are counted by ad unit only.
void GameAnalyticsAdaptor::TrackRewardedAdFailed(const std::string& adUnitID, const std::string& reason) {
    (void)reason;
    SendEvent(NewDesignEvent("Ad:Rewarded:Failed:" + adUnitID));
}

// The context is not sent by this or any other interstitial hook here, so the events cannot be
// told apart by where the ad was shown.
void GameAnalyticsAdaptor::TrackInterstitialAdTrigger(const std::string& context,
                                                      const std::string& adUnitID) {
    (void)context;
    SendEvent(NewDesignEvent("Ad:Interstitial:Trigger:" + adUnitID));
}

// Unlike a failed ad, a rejected one keeps its reason as the last part of the name.
void GameAnalyticsAdaptor::TrackInterstitialAdRejected(const std::string& context,
                                                       const std::string& adUnitID,
                                                       const std::string& reason) {
    (void)context;
    SendEvent(NewDesignEvent("Ad:Interstitial:Reject:" + adUnitID + ":" + reason));
}

// Sends a pair of events like the rewarded impression, with the revenue on the first only, but
// without a reward type in the name.
void GameAnalyticsAdaptor::TrackInterstitialAdImpression(const std::string& context,
                                                         const std::string& adNetwork,
                                                         const std::string& placementId, double revenue,
                                                         const std::string& adUnitID) {
    (void)context;
    SendEvent(NewDesignEvent("Ad:Interstitial:Impression:" + adNetwork + "?" + placementId,
                             static_cast<float>(revenue)));
    SendEvent(NewDesignEvent("Ad:Interstitial:AdUnit:" + adUnitID));
}

void GameAnalyticsAdaptor::TrackInterstitialAdClick(const std::string& context, const std::string& adUnitID) {
    (void)context;
    SendEvent(NewDesignEvent("Ad:Interstitial:Click:" + adUnitID));
}

void GameAnalyticsAdaptor::TrackInterstitialAdDismiss(const std::string& context,
                                                      const std::string& adUnitID) {
    (void)context;
    SendEvent(NewDesignEvent("Ad:Interstitial:Dismiss:" + adUnitID));
}

void GameAnalyticsAdaptor::TrackInterstitialAdRequested(const std::string& context,
                                                        const std::string& adUnitID,
                                                        const std::string& keywords) {
    (void)context;
    (void)keywords;
    SendEvent(NewDesignEvent("Ad:Interstitial:Requested:" + adUnitID));
}

void GameAnalyticsAdaptor::TrackInterstitialAdLoaded(const std::string& context,
                                                     const std::string& adUnitID) {
    (void)context;
    SendEvent(NewDesignEvent("Ad:Interstitial:Loaded:" + adUnitID));
}

void GameAnalyticsAdaptor::TrackInterstitialAdFailed(const std::string& context, const std::string& adUnitID,
                                                     const std::string& reason) {
    (void)context;
    (void)reason;
    SendEvent(NewDesignEvent("Ad:Interstitial:Failed:" + adUnitID));
}

// Sends nothing when the flag does not read; Switch has logged it by then.
void GameAnalyticsAdaptor::TrackSettingsVibrationClick(const AnalyticsEventData& eventData) {
    if (const auto on = Switch(eventData)) {
        SendEvent(NewDesignEvent("Settings:Vibration:Click:" + *on));
    }
}

void GameAnalyticsAdaptor::TrackSettingsSoundClick(const AnalyticsEventData& eventData) {
    if (const auto on = Switch(eventData)) {
        SendEvent(NewDesignEvent("Settings:Sound:Click:" + *on));
    }
}

// The payload is not read, so an empty one still sends the event.
void GameAnalyticsAdaptor::TrackSettingsGDPRClick(const AnalyticsEventData& eventData) {
    (void)eventData;
    SendEvent(NewDesignEvent("Settings:GDPR:View:Click"));
}

// Also sends two events, and only the one with network and placement carries the revenue.
void GameAnalyticsAdaptor::TrackBannerAdImpression(const std::string& adNetwork,
                                                   const std::string& placementId, double revenue,
                                                   const std::string& adUnitID) {
    SendEvent(
        NewDesignEvent("Ad:Banner:Impression:" + adNetwork + "?" + placementId, static_cast<float>(revenue)));
    SendEvent(NewDesignEvent("Ad:Banner:AdUnit:" + adUnitID));
}

void GameAnalyticsAdaptor::TrackBannerRequested(const std::string& adUnitID, const std::string& keywords) {
    (void)keywords;
    SendEvent(NewDesignEvent("Ad:Banner:Requested:" + adUnitID));
}

void GameAnalyticsAdaptor::TrackBannerLoaded(const std::string& adUnitID) {
    SendEvent(NewDesignEvent("Ad:Banner:Loaded:" + adUnitID));
}

void GameAnalyticsAdaptor::TrackBannerFailed(const std::string& adUnitID, const std::string& reason) {
    (void)reason;
    SendEvent(NewDesignEvent("Ad:Banner:Failed:" + adUnitID));
}

void GameAnalyticsAdaptor::TrackBannerClick(const std::string& adUnitID) {
    SendEvent(NewDesignEvent("Ad:Banner:Click:" + adUnitID));
}

// Chooses the event by the number behind the ad type, so renumbering that enumeration would change
// which event is sent. A number other than 0, 1 or 2 sends nothing and logs nothing, and a new ad
// type needs its own case.
void GameAnalyticsAdaptor::TrackAdRequestTimeout(AdType adType) {
    switch (static_cast<int>(adType)) {
        case 0:
            SendEvent(NewDesignEvent("Ad:Banner:RequestTimeout"));
            break;
        case 1:
            SendEvent(NewDesignEvent("Ad:Rewarded:RequestTimeout"));
            break;
        case 2:
            SendEvent(NewDesignEvent("Ad:Interstitial:RequestTimeout"));
            break;
        default:
            break;
    }
}

// The session id becomes the value, while the SDK version and the memory text go into the name:
// version "1.2", memory "512" and session "7" give "SDKSession:Start:1.2:512" with 7. Start time
// and session number are not sent.
void GameAnalyticsAdaptor::TrackSessionStart(const std::string& sdkVersion, const std::string& sessionID,
                                             const std::string& startTime, const std::string& freshMemory,
                                             const std::string& sessionNo) {
    (void)startTime;
    (void)sessionNo;
    if (const auto value = SessionValue(sessionID)) {
        SendEvent(NewDesignEvent("SDKSession:Start:" + sdkVersion + ":" + freshMemory, *value));
    }
}

// Only the version is in the name. The duration and the end time are dropped, and the value is
// again the session id, not a length of time.
void GameAnalyticsAdaptor::TrackSessionEnd(const std::string& sdkVersion, const std::string& sessionID,
                                           const std::string& endTime, const std::string& duration,
                                           const std::string& sessionNo) {
    (void)endTime;
    (void)duration;
    (void)sessionNo;
    if (const auto value = SessionValue(sessionID)) {
        SendEvent(NewDesignEvent("SDKSession:End:" + sdkVersion, *value));
    }
}

// Includes the memory text as the session start does; the pause and end events leave it out.
void GameAnalyticsAdaptor::TrackSessionContinue(const std::string& sdkVersion, const std::string& sessionID,
                                                const std::string& continueTime, const std::string& duration,
                                                const std::string& freshMemory,
                                                const std::string& sessionNo) {
    (void)continueTime;
    (void)duration;
    (void)sessionNo;
    if (const auto value = SessionValue(sessionID)) {
        SendEvent(NewDesignEvent("SDKSession:Continue:" + sdkVersion + ":" + freshMemory, *value));
    }
}

void GameAnalyticsAdaptor::TrackSessionPause(const std::string& sdkVersion, const std::string& sessionID,
                                             const std::string& pauseTime, const std::string& duration,
                                             const std::string& sessionNo) {
    (void)pauseTime;
    (void)duration;
    (void)sessionNo;
    if (const auto value = SessionValue(sessionID)) {
        SendEvent(NewDesignEvent("SDKSession:Pause:" + sdkVersion, *value));
    }
}

// Reason, applicability and the two consents are joined with question marks, so the four together
// form a single level of the name. Their order is all that tells the two consent flags apart.
void GameAnalyticsAdaptor::TrackConsentStatusChange(ConsentChangeReason reason,
                                                    ConsentApplicability applicability, bool analyticsConsent,
                                                    bool adConsent) {
    SendEvent(NewDesignEvent(std::string("Consent:StatusChange:") + NameOf(reason) + "?" +
                             NameOf(applicability) + "?" + EventPayload::BoolText(analyticsConsent) + "?" +
                             EventPayload::BoolText(adConsent)));
}

void GameAnalyticsAdaptor::TrackConsentPopupOpen(const std::string& reason) {
    SendEvent(NewDesignEvent("Consent:PopupOpen:" + reason));
}

void GameAnalyticsAdaptor::TrackSignUp(const std::string& appVersion, const std::string& deviceModel) {
    SendEvent(NewDesignEvent("SignUp:" + appVersion + ":" + deviceModel));
}

// The advertising id is not sent, and the error message is reduced to whether there was one, so
// neither text appears in the event's name.
void GameAnalyticsAdaptor::TrackIDFAResponse(const std::string& advertisingId,
                                             const std::string& trackingEnabled,
                                             const std::string& errorMsg) {
    (void)advertisingId;
    SendEvent(
        NewDesignEvent("IDFAResponse:" + trackingEnabled + ":" + EventPayload::BoolText(!errorMsg.empty())));
}

// An empty payload is logged and sends nothing, as for the other hooks that append one item to a
// fixed prefix.
void GameAnalyticsAdaptor::TrackNorvoConsentPopupOpened(const AnalyticsEventData& eventData) {
    SendDesignWithItem("Norvo:Consent:Popup:Opened:", eventData);
}

void GameAnalyticsAdaptor::TrackNorvoConsentPopupResult(const AnalyticsEventData& eventData) {
    SendDesignWithItem("Norvo:Consent:Popup:Result:", eventData);
}

// Has no payload to check, so the event is always passed on to the queue.
void GameAnalyticsAdaptor::TrackATTPopupOpened() {
    SendEvent(NewDesignEvent("ATT:Popup:Opened"));
}

void GameAnalyticsAdaptor::TrackATTPopupResult(const AnalyticsEventData& eventData) {
    SendDesignWithItem("ATT:Popup:Result:", eventData);
}

void GameAnalyticsAdaptor::TrackATTBypassResult(const AnalyticsEventData& eventData) {
    SendDesignWithItem("ATT:Bypass:Result:", eventData);
}

void GameAnalyticsAdaptor::TrackFakeNativeConsentPopupOpened() {
    SendEvent(NewDesignEvent("Fake:Native:Popup:Opened"));
}

void GameAnalyticsAdaptor::TrackFakeNativeConsentPopupResult(const AnalyticsEventData& eventData) {
    SendDesignWithItem("Fake:Native:Popup:Result:", eventData);
}

}  // namespace norvo
