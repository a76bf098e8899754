#pragma once

#include <vector>

#include "platform_clients/core/AnalyticsEvent.h"
#include "platform_clients/core/RequestHandler.h"

namespace ostra {

class OstraPlatformClient;

// One batch of analytics events. It takes further events only while ReadyToSend, under the
// request queue's lock; from the start of a send on its list is only read.
class TrackAnalyticsEventsRequestHandler final : public platform_clients::RequestHandler {
public:
    TrackAnalyticsEventsRequestHandler(OstraPlatformClient& client,
                                       std::vector<platform_clients::AnalyticsEvent> events);

    std::vector<platform_clients::AnalyticsEvent>& Events() { return _events; }
    const std::vector<platform_clients::AnalyticsEvent>& Events() const { return _events; }

protected:
    platform_clients::RequestStatus Perform(std::stop_token call) override;
    void OnRequestCompletedCallback(platform_clients::RequestStatus status) override;
    void OnBackendError(const platform_clients::BackendError& error) override;
    void OnException(const std::string& text) override;

private:
    OstraPlatformClient& _client;
    std::vector<platform_clients::AnalyticsEvent> _events;
};

}  // namespace ostra
