/*
 * Sends one batch of analytics events and logs how it went. Perform makes the call and turns its
 * yes-or-no answer into a status, two error hooks log failures, and the completion callback lists
 * the events under the outcome. The batch stays in the handler throughout, so the callback can
 * still print what was sent.
 */
#include "platform_clients/norvo/TrackAnalyticsEventsRequestHandler.h"

#include <stdexcept>

#include "platform_clients/norvo/NorvoPlatformClient.h"
#include "platform_clients/norvo/NorvoPlatformUtils.h"

namespace norvo {

using platform_clients::RequestStatus;

TrackAnalyticsEventsRequestHandler::TrackAnalyticsEventsRequestHandler(
    NorvoPlatformClient& client, std::vector<platform_clients::AnalyticsEvent> events)
    : RequestHandler(client, "TrackAnalyticsEventsRequestHandler", "TrackAnalyticsEvent",
                     &client.RequestQueueMutex()),
      _client(client),
      _events(std::move(events)) {}

RequestStatus TrackAnalyticsEventsRequestHandler::Perform(std::stop_token call) {
    const auto serviceClient = Context().ServiceClient();
    if (serviceClient == nullptr) {
        throw std::runtime_error("The service client is missing");
    }
    const auto login = _client.LoginResponse();
    // Taken from the login response at each send, so a later send picks up a newer session.
    // Without a login, or with a response that lacks the id, it stays empty and the call is still
    // made.
    std::optional<std::string> sessionId;
    if (login != nullptr && login->__isset.sessionID) {
        sessionId = login->sessionID;
    }
    Log("[TRACK ANALYTICS EVENTS] Sending " + std::to_string(_events.size()) + " events.");
    if (HadrelClient::HadrelService(*serviceClient).trackEvents(sessionId, _events, call)) {
        Log("Track Request Success");
        return RequestStatus::SuccessCompleted;
    }
    Log("Track Request Failed");
    return RequestStatus::FailedUnknown;
}

void TrackAnalyticsEventsRequestHandler::OnBackendError(const platform_clients::BackendError& error) {
    Log("Track Failed with " + error.Text());
}

void TrackAnalyticsEventsRequestHandler::OnException(const std::string& text) {
    Log("[TRACK ANALYTICS EVENTS] Failed with unknown reason. Exception: " + text);
}

void TrackAnalyticsEventsRequestHandler::OnRequestCompletedCallback(RequestStatus status) {
    std::string text = "[TrackAnalyticsEvent Result] [";
    // Whatever the failure status, the line says FAIL.
    text += status == RequestStatus::SuccessCompleted ? "SUCCESS" : "FAIL";
    text += "]";
    for (const auto& event : _events) {
        text += "\n" + NorvoPlatformUtils::ToPrettyString(event);
    }
    Log(text);
}

}  // namespace norvo
