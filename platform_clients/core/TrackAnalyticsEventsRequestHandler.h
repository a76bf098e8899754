#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform_clients/core/AnalyticsEvent.h"
#include "platform_clients/core/RequestHandler.h"
#include "platform_clients/core/ThriftServiceClient.h"

namespace platform_clients {

class PlatformClient;

// One batch of analytics events of either client. It takes further events only while
// ReadyToSend, under the request queue's lock; from the start of a send on its list is only read.
class TrackAnalyticsEventsRequestHandler final : public RequestHandler {
public:
    // The client's own parts of a batch.
    struct Kind {
        // The text form of the request in its status lines.
        std::string typeName;
        // The trackEvents call with the session id current at the send; true when accepted.
        std::function<bool(ThriftServiceClient&, const std::vector<AnalyticsEvent>&, std::stop_token)> track;
        // The result text's line for one event; a line break ending the whole text is dropped.
        std::function<std::string(const AnalyticsEvent&)> resultLine;
        // The line for a failure other than the service's error, from the exception's text.
        std::function<std::string(const std::string&)> exceptionLine;
    };

    TrackAnalyticsEventsRequestHandler(PlatformClient& client, Kind kind, std::vector<AnalyticsEvent> events);

    std::vector<AnalyticsEvent>& Events() { return _events; }
    const std::vector<AnalyticsEvent>& Events() const { return _events; }

protected:
    RequestStatus Perform(std::stop_token call) override;
    void OnAnswered(RequestStatus status) override;
    void OnRequestCompletedCallback(RequestStatus status) override;
    void OnBackendError(const BackendError& error) override;
    void OnException(const std::string& text) override;

private:
    const Kind _kind;
    std::vector<AnalyticsEvent> _events;
};

}  // namespace platform_clients
