/*
 * Sends one batch of analytics events and logs how it went. Perform turns the service's yes or no
 * into a status, and the completion callback writes that status with the text of each event in the
 * batch. Nothing is reported to the client through a result event.
 */
#include "platform_clients/ostra/TrackAnalyticsEventsRequestHandler.h"

#include <stdexcept>

#include "platform_clients/ostra/OstraPlatformClient.h"
#include "platform_clients/ostra/OstraPlatformUtils.h"

namespace ostra {

using platform_clients::RequestStatus;

// The client's queue mutex goes to the base class, because the batch may grow only under that
// lock.
TrackAnalyticsEventsRequestHandler::TrackAnalyticsEventsRequestHandler(
    OstraPlatformClient& client, std::vector<platform_clients::AnalyticsEvent> events)
    : RequestHandler(client, "Ostra.Platform.RequestHandlers.TrackAnalyticsEventsRequestHandler",
                     "TrackAnalyticsEvent", &client.RequestQueueMutex()),
      _client(client),
      _events(std::move(events)) {}

RequestStatus TrackAnalyticsEventsRequestHandler::Perform(std::stop_token call) {
    const auto serviceClient = Context().ServiceClient();
    if (serviceClient == nullptr) {
        throw std::runtime_error("The service client is missing");
    }
    Log("[TRACK ANALYTICS EVENTS] Sending " + std::to_string(_events.size()) + " events.");
    if (OvoClient::OvoService(*serviceClient).trackEvents(_client.SessionId(), _events, call)) {
        Log("Track Request Success");
        return RequestStatus::SuccessCompleted;
    }
    // The service answered false without an exception, so the failure has to be returned as a
    // status here.
    Log("Track Request Failed");
    return RequestStatus::FailedUnknown;
}

void TrackAnalyticsEventsRequestHandler::OnBackendError(const platform_clients::BackendError& error) {
    Log("Track Failed with " + error.Text());
}

void TrackAnalyticsEventsRequestHandler::OnException(const std::string& text) {
    Log("[TRACK ANALYTICS EVENTS] Failed with unknown reason. Exception: " + text + ", ToString: " + text);
}

void TrackAnalyticsEventsRequestHandler::OnRequestCompletedCallback(RequestStatus status) {
    // Success gives "[TrackAnalyticsEvent Result] [SUCCESS]"; every other status reads FAIL. An
    // empty batch logs this line alone.
    std::string text = "[TrackAnalyticsEvent Result] [";
    text += status == RequestStatus::SuccessCompleted ? "SUCCESS" : "FAIL";
    text += "]";
    for (const auto& event : _events) {
        text += "\n[TrackAnalyticsEvent Result] " + OstraPlatformUtils::ToPrettyString(event);
    }
    // Each pretty text ends its last line itself.
    if (!_events.empty() && text.back() == '\n') {
        text.pop_back();
    }
    Log(text);
}

}  // namespace ostra
