/*
 * Queues analytics events and sends them in batches through the platform client. The named senders
 * all end in SendEvent, which appends to the queue and sends it if both the SDK and the client are
 * ready; otherwise the events wait for Init or a later event. The client reports each batch back,
 * and a failed one returns to the queue. Queue and initialised flag are shared under _queueLock.
 */
#include "web3/OstraAnalytic.h"

#include <utility>
#include <vector>

#include "engine/crypto/Uuid.h"
#include "engine/net/Reachability.h"
#include "framework/core/NorvoGameManager.h"
#include "platform_clients/core/RequestStatus.h"
#include "platform_clients/core/TrackAnalyticsEventsRequestHandler.h"
#include "platform_clients/ostra/OstraPlatformClient.h"
#include "platform_clients/ostra/OstraPlatformUtils.h"
#include "web3/AnalyticExtensions.h"
#include "web3/EventKeys.h"
#include "web3/OmnaraAnalyticsController.h"
#include "web3/OvoLogger.h"
#include "web3/OvoPlatformController.h"

namespace omnara {
namespace {

constexpr const char* Tag = "OstraAnalytic";

std::string SessionId() {
    const auto& session = OmnaraAnalyticsController::CurrentSession();
    // Empty text stands for no running session.
    return session ? std::to_string(session->Id) : "";
}

std::string SessionLength(std::int64_t now) {
    const auto& session = OmnaraAnalyticsController::CurrentSession();
    // A session started at 1000 and asked at 1060 gives "60"; without a session the length is "0".
    return std::to_string(session ? now - session->SessionStartTime : 0);
}

std::string LogText(const platform_clients::AnalyticsEvent& event) {
    return ostra::OstraPlatformUtils::ToPrettyString(event);
}

const std::string& NameOf(const platform_clients::AnalyticsEvent& event) {
    // Static, so the returned reference stays valid for an event without a name; otherwise it
    // lives as long as the event.
    static const std::string none;
    return event.name.HasValue() ? event.name.Value() : none;
}

}  // namespace

bool OstraAnalytic::IsInitialized() const {
    std::lock_guard lock(_queueLock);
    return _isInitialized;
}

std::deque<platform_clients::AnalyticsEvent> OstraAnalytic::Queued() {
    std::lock_guard lock(_queueLock);
    // Returns a copy made under the lock, so the caller can walk it while events are still being
    // added.
    return analyticsEvents;
}

void OstraAnalytic::Init() {
    // One registration on the client of this run: tokens are unique, so removing those of an
    // earlier Init is harmless on another client.
    if (ostra::OstraPlatformClient* client = OvoPlatformController::Client()) {
        client->RequestSucceededEvent.Remove(_succeededListener);
        client->RequestFailedEvent.Remove(_failedListener);
        _succeededListener = client->RequestSucceededEvent.Add(&OnRequestSucceededEvent);
        _failedListener = client->RequestFailedEvent.Add(&OnRequestFailedEvent);
    }
    // Flag and flush share one lock: an event from another thread is either queued before the
    // flush and goes with it, or comes after and finds the flag set.
    std::lock_guard lock(_queueLock);
    _isInitialized = true;
    SendStoredEvents();
    OvoLogger::Log(Tag, "Initialized");
}

void OstraAnalytic::Dispose() {
    std::lock_guard lock(_queueLock);
    // Only the flag drops. The queue is kept, and later events are stored until the next Init.
    _isInitialized = false;
}

void OstraAnalytic::SendEvent(const std::string& eventName, EventParameters parameters) {
    std::lock_guard lock(_queueLock);
    // Added while the parameters are still here; they are moved into the event below.
    AnalyticExtensions::AddPredefinedEvents(parameters);
    platform_clients::AnalyticsEvent event;
    event.name = eventName;
    event.data = std::move(parameters);
    // Time, replay id and offline flag are fixed when the event is recorded, so a resend after a
    // failure carries the same ones.
    event.timestamp = OvoPlatformController::ServerTime();
    event.replay_id = engine::Uuid::NewV4();
    event.isOffline =
        norvo::NorvoGameManager::CurrentReachability() == engine::NetworkReachability::NotReachable;
    // Queued before the checks, so the event is kept in each of the three cases below.
    analyticsEvents.push_back(std::move(event));
    const ostra::OstraPlatformClient* client = OvoPlatformController::Client();
    if (!_isInitialized) {
        OvoLogger::Log(Tag, "Omnara SDK is not initialized yet, storing events to send when SDK initializes");
    } else if (client != nullptr && client->Initialized()) {
        SendStoredEvents();
    } else {
        OvoLogger::Log(
            Tag, "Ostra Platform not initialized yet, storing events to send when Platform initializes");
    }
}

// Takes no lock itself: both callers, Init and SendEvent, already hold _queueLock.
void OstraAnalytic::SendStoredEvents() {
    ostra::OstraPlatformClient* client = OvoPlatformController::Client();
    // Without a client the queue is left untouched for a later try.
    if (analyticsEvents.empty() || client == nullptr) {
        return;
    }
    std::vector<platform_clients::AnalyticsEvent> batch(analyticsEvents.begin(), analyticsEvents.end());
    const auto& session = OmnaraAnalyticsController::CurrentSession();
    for (platform_clients::AnalyticsEvent& event : batch) {
        if (session) {
            // The session is stamped at sending, not at recording, so an event stored before the
            // session began still gets its id.
            event.gameSessionID = session->Id;
        }
        OvoLogger::Log(Tag, "Sending An Event With Name:" + NameOf(event) + " and data:" + LogText(event));
    }
    // Emptied before the request goes out, so events that a failure puts back are not wiped here.
    analyticsEvents.clear();
    (void)client->TrackAnalyticsEvent(batch);
}

void OstraAnalytic::OnRequestSucceededEvent(platform_clients::RequestHandler& request) {
    // The client raises this for its other requests too; the cast picks out the analytics batches.
    const auto* batch = dynamic_cast<const platform_clients::TrackAnalyticsEventsRequestHandler*>(&request);
    if (batch == nullptr) {
        return;
    }
    std::lock_guard lock(_queueLock);
    // Only logs: the events left the queue when they were sent.
    for (const platform_clients::AnalyticsEvent& event : batch->Events()) {
        OvoLogger::Log(Tag, "[OmnaraSelfQA] Removing analytic event with name:" + NameOf(event) +
                                " and data:" + LogText(event) + ", because event successfully sended");
    }
}

void OstraAnalytic::OnRequestFailedEvent(platform_clients::RequestHandler& request) {
    const auto* batch = dynamic_cast<const platform_clients::TrackAnalyticsEventsRequestHandler*>(&request);
    if (batch == nullptr) {
        return;
    }
    std::lock_guard lock(_queueLock);
    for (const platform_clients::AnalyticsEvent& event : batch->Events()) {
        OvoLogger::Log(Tag,
                       "[OmnaraSelfQA] Analytic event failed, re-enqueuing those events to send them again "
                       "later. name:" +
                           NameOf(event) + " and data:" + LogText(event));
        // Goes to the back and starts no new request: with C waiting, a failed batch of A and B
        // gives C, A, B, sent with the next flush.
        analyticsEvents.push_back(event);
    }
    OvoLogger::LogError(Tag, "[OmnaraSelfQA] Analytic event/s Request Failed with Status:" +
                                 std::string(platform_clients::ToString(request.Status())));
}

void OstraAnalytic::SendSessionEvent(const char* eventName, const char* timeName) {
    // Read once, so the event's time and the session length agree.
    const std::int64_t now = OvoPlatformController::ServerTime();
    SendEvent(eventName, {{"session_id", SessionId()},
                          {timeName, std::to_string(now)},
                          {"session_length", SessionLength(now)}});
}

void OstraAnalytic::SendSessionStartedEvent() {
    const auto& session = OmnaraAnalyticsController::CurrentSession();
    SendEvent(EventKeys::KEY_SESSION_STARTED,
              {{"session_id", SessionId()},
               {"session_start_time", session ? std::to_string(session->SessionStartTime) : ""}});
}

void OstraAnalytic::SendSessionPausedEvent() {
    SendSessionEvent(EventKeys::KEY_SESSION_PAUSED, "session_pause_time");
}

void OstraAnalytic::SendSessionContinuedEvent() {
    SendSessionEvent(EventKeys::KEY_SESSION_CONTINUED, "session_continue_time");
}

void OstraAnalytic::SendSessionEndedEvent() {
    SendSessionEvent(EventKeys::KEY_SESSION_ENDED, "session_end_time");
}

void OstraAnalytic::SendLevelStartedEvent(const EventParameters& parameters) {
    // SendEvent takes its parameters by value, so the entries it adds do not show up in the
    // caller's.
    SendEvent(EventKeys::KEY_LEVEL_STARTED, parameters);
}

void OstraAnalytic::SendLevelFailedEvent(const EventParameters& parameters) {
    SendEvent(EventKeys::KEY_LEVEL_FAILED, parameters);
}

void OstraAnalytic::SendLevelCompletedEvent(const EventParameters& parameters) {
    SendEvent(EventKeys::KEY_LEVEL_COMPLETED, parameters);
}

void OstraAnalytic::SendCustomEvent(const std::string& eventName, const EventParameters& parameters) {
    SendEvent(eventName, parameters);
}

// The address is left unnamed and is not sent; the event carries just the predefined parameters.
void OstraAnalytic::SendWalletConnectedEvent(const std::string&) {
    SendEvent(EventKeys::KEY_WALLET_CONNECTED, {});
}

void OstraAnalytic::SendWalletDisconnectedEvent(const std::string&) {
    SendEvent(EventKeys::KEY_WALLET_DISCONNECTED, {});
}

}  // namespace omnara
