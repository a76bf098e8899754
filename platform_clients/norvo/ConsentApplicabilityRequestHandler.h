#pragma once

#include "platform_clients/core/RequestHandler.h"

namespace norvo {

class NorvoPlatformClient;

// Asks whether the player needs to give consent; gives up after 10 s.
class ConsentApplicabilityRequestHandler final : public platform_clients::RequestHandler {
public:
    static constexpr std::chrono::milliseconds TimeOut{10000};

    explicit ConsentApplicabilityRequestHandler(NorvoPlatformClient& client);

protected:
    platform_clients::RequestStatus Perform(std::stop_token call) override;
    void OnRequestCompletedCallback(platform_clients::RequestStatus status) override;
    std::chrono::milliseconds TimeOutDuration() const override { return TimeOut; }
    void OnBackendError(const platform_clients::BackendError& error) override;
    void OnException(const std::string& text) override;

private:
    NorvoPlatformClient& _client;
    bool _answer = false;
};

}  // namespace norvo
