/*
 * Turns the SDK's session, level, wallet and custom events into app-analytics events and delivers
 * them in the order they were sent. Each Send method builds its parameters and ends in SendEvent,
 * which queues the event and empties the queue only when both flags are set. Init sets the first
 * flag and subscribes OnServiceReady, which sets the second and sends what has waited. The queue
 * and flags are static, so all instances share them.
 */
#include "web3/AppAnalytic.h"

#include <utility>

#include "device/platform_info/AppFacts.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/StepServices.h"
#include "platform_clients/ostra/OstraPlatformClient.h"
#include "web3/EventKeys.h"
#include "web3/OmnaraAnalyticsController.h"
#include "web3/OmnaraAnalyticsWaitController.h"
#include "web3/OmnaraVersion.h"
#include "web3/OvoLogger.h"
#include "web3/OvoPlatformController.h"

namespace omnara {
namespace {

constexpr const char* Tag = "AppAnalytic";

// Walks from the game manager to its services on every call, as each link may still be null; null
// means there is nowhere to send yet.
device::AppAnalytics* Service() {
    const norvo::NorvoGameManager* manager = norvo::NorvoGameManager::Instance();
    const norvo::StepServices* services = manager != nullptr ? manager->Services() : nullptr;
    return services != nullptr ? services->appAnalytics.get() : nullptr;
}

std::vector<device::AnalyticsParameter> TextParameters(const EventParameters& parameters) {
    std::vector<device::AnalyticsParameter> texts;
    for (const auto& [name, value] : parameters) {
        texts.push_back({name, value});
    }
    return texts;
}

std::string SessionId() {
    const auto& session = OmnaraAnalyticsController::CurrentSession();
    return session ? std::to_string(session->Id) : "";
}

// Milliseconds from the session's start to now, with paused time counted in; 0 when there is no
// current session.
std::int64_t SessionLength(std::int64_t now) {
    const auto& session = OmnaraAnalyticsController::CurrentSession();
    return session ? now - session->SessionStartTime : 0;
}

}  // namespace

void AppAnalytic::Init() {
    // Both flags must be set before subscribing, because OnServiceReady does nothing unless it
    // finds the sink initialized and not yet ready.
    _isInitialized = true;
    _serviceReady = false;
    OmnaraAnalyticsWaitController::SubscribeToInit(&OnServiceReady);
}

void AppAnalytic::OnServiceReady() {
    device::AppAnalytics* service = Service();
    // Ignores a notice that arrives after Dispose, and a repeated one once the sink is ready, so
    // the set-up below runs once per Init.
    if (!_isInitialized || _serviceReady || service == nullptr) {
        return;
    }
    const ostra::OstraPlatformClient* client = OvoPlatformController::Client();
    const auto login = client != nullptr ? client->LoginResponse() : nullptr;
    // The user id is optional in the login response; its isset flag tells a received id from a
    // default value.
    if (login && login->__isset.ovoUserID) {
        service->SetUserId(login->ovoUserID);
    }
    service->SetUserProperty("omnara_version", OmnaraVersion::OMNARA_VERSION);
    service->SetUserProperty("omnara_app_version", device::ApplicationVersion());
    // Set after the user id and properties, so the stored events go out only once those are in
    // place.
    _serviceReady = true;
    SendStoredEvents();
    OvoLogger::Log(Tag, "Initialized");
}

// Leaves the queue alone: events still waiting, and those sent from now on, stay until a later
// Init reaches readiness.
void AppAnalytic::Dispose() {
    _isInitialized = false;
    _serviceReady = false;
}

void AppAnalytic::SendEvent(std::string eventName, std::vector<device::AnalyticsParameter> parameters) {
    // Even an event that can go out now passes through the queue, which keeps it behind older
    // ones.
    analyticsEvents.push_back({std::move(eventName), std::move(parameters)});
    if (_isInitialized && _serviceReady) {
        SendStoredEvents();
    } else {
        OvoLogger::Log(Tag, "Omnara SDK is not initialized yet, storing events to send when SDK initializes");
    }
}

void AppAnalytic::SendStoredEvents() {
    device::AppAnalytics* service = Service();
    // Returns before the queue is touched, so the events are kept for a later attempt.
    if (service == nullptr) {
        return;
    }
    // Taking the whole queue first means an event added while these are sent lands in the emptied
    // member and does not disturb the loop.
    std::deque<EventArgs> stored;
    stored.swap(analyticsEvents);
    for (EventArgs& event : stored) {
        // Copied because the id is moved into the service call and the log line still needs it.
        const std::string name = event.EventId;
        service->LogEvent(std::move(event.EventId), std::move(event.Parameters));
        OvoLogger::Log(Tag, "Sending An Event With Id:" + name);
    }
}

void AppAnalytic::SendSessionEvent(const char* eventName, const char* timeName) {
    // One clock reading serves both values, so time minus length gives the session's start: a
    // start at 1000000 and a pause at 1090000 send "1090000" as text and 90000 as a number.
    const std::int64_t now = OvoPlatformController::ServerTime();
    SendEvent(eventName, {{"session_id", SessionId()},
                          {timeName, std::to_string(now)},
                          {"session_length", SessionLength(now)}});
}

void AppAnalytic::SendSessionStartedEvent() {
    const auto& session = OmnaraAnalyticsController::CurrentSession();
    SendEvent(EventKeys::KEY_SESSION_STARTED,
              {{"session_id", SessionId()},
               {"session_start_time", session ? std::to_string(session->SessionStartTime) : ""}});
}

void AppAnalytic::SendSessionPausedEvent() {
    SendSessionEvent(EventKeys::KEY_SESSION_PAUSED, "session_pause_time");
}

void AppAnalytic::SendSessionContinuedEvent() {
    SendSessionEvent(EventKeys::KEY_SESSION_CONTINUED, "session_continue_time");
}

void AppAnalytic::SendSessionEndedEvent() {
    SendSessionEvent(EventKeys::KEY_SESSION_ENDED, "session_end_time");
}

void AppAnalytic::SendLevelStartedEvent(const EventParameters& parameters) {
    SendEvent(EventKeys::KEY_LEVEL_STARTED, TextParameters(parameters));
}

void AppAnalytic::SendLevelFailedEvent(const EventParameters& parameters) {
    SendEvent(EventKeys::KEY_LEVEL_FAILED, TextParameters(parameters));
}

void AppAnalytic::SendLevelCompletedEvent(const EventParameters& parameters) {
    SendEvent(EventKeys::KEY_LEVEL_COMPLETED, TextParameters(parameters));
}

void AppAnalytic::SendCustomEvent(const std::string& eventName, const EventParameters& parameters) {
    SendEvent(eventName, TextParameters(parameters));
}

void AppAnalytic::SendWalletConnectedEvent(const std::string& walletAddress) {
    SendEvent(EventKeys::KEY_WALLET_CONNECTED, {{"wallet_address", walletAddress}});
}

void AppAnalytic::SendWalletDisconnectedEvent(const std::string& walletAddress) {
    SendEvent(EventKeys::KEY_WALLET_DISCONNECTED, {{"wallet_address", walletAddress}});
}

}  // namespace omnara
