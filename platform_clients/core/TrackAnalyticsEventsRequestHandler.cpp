#include "platform_clients/core/TrackAnalyticsEventsRequestHandler.h"

#include <utility>

#include "platform_clients/core/PlatformClient.h"

namespace platform_clients {

TrackAnalyticsEventsRequestHandler::TrackAnalyticsEventsRequestHandler(PlatformClient& client, Kind kind,
                                                                       std::vector<AnalyticsEvent> events)
    : RequestHandler(client, kind.typeName, "TrackAnalyticsEvent", &client.RequestQueueMutex()),
      _kind(std::move(kind)),
      _events(std::move(events)) {}

RequestStatus TrackAnalyticsEventsRequestHandler::Perform(std::stop_token call) {
    const auto serviceClient = RequiredServiceClient();
    Log("[TRACK ANALYTICS EVENTS] Sending " + std::to_string(_events.size()) + " events.");
    return _kind.track(*serviceClient, _events, call) ? RequestStatus::SuccessCompleted
                                                      : RequestStatus::FailedUnknown;
}

void TrackAnalyticsEventsRequestHandler::OnAnswered(RequestStatus status) {
    Log(status == RequestStatus::SuccessCompleted ? "Track Request Success" : "Track Request Failed");
}

void TrackAnalyticsEventsRequestHandler::OnBackendError(const BackendError& error) {
    Log("Track Failed with " + error.Text());
}

void TrackAnalyticsEventsRequestHandler::OnException(const std::string& text) {
    Log(_kind.exceptionLine(text));
}

void TrackAnalyticsEventsRequestHandler::OnRequestCompletedCallback(RequestStatus status) {
    std::string text = "[TrackAnalyticsEvent Result] [";
    text += status == RequestStatus::SuccessCompleted ? "SUCCESS" : "FAIL";
    text += "]";
    for (const auto& event : _events) {
        text += "\n" + _kind.resultLine(event);
    }
    if (!_events.empty() && text.back() == '\n') {
        text.pop_back();
    }
    Log(text);
}

}  // namespace platform_clients
