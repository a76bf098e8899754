#pragma once

#include "platform_clients/core/RequestHandler.h"
#include "platform_clients/norvo/LoginRequest.h"

namespace norvo {

class NorvoPlatformClient;

// The publisher login. Only one login send runs at a time per client; a login that meets a
// running one is skipped and dropped without any event.
class LoginRequestHandler final : public platform_clients::RequestHandler {
public:
    LoginRequestHandler(NorvoPlatformClient& client, HadrelClient::LoginRequest request);

    const HadrelClient::LoginRequest& Request() const { return _request; }

protected:
    platform_clients::RequestStatus Perform(std::stop_token call) override;
    void OnRequestCompletedCallback(platform_clients::RequestStatus status) override;
    bool BeginSend() override;
    void EndSend() override;
    void OnBackendError(const platform_clients::BackendError& error) override;
    void OnException(const std::string& text) override;

private:
    NorvoPlatformClient& _client;
    const HadrelClient::LoginRequest _request;
};

}  // namespace norvo
