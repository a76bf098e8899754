#pragma once

#include "platform_clients/core/RequestHandler.h"
#include "platform_clients/ostra/LoginRequest.h"

namespace ostra {

class OstraPlatformClient;

// The web3 login. Only one login send runs at a time per client; a login that meets a running
// one is skipped and dropped without any event.
class LoginRequestHandler final : public platform_clients::RequestHandler {
public:
    LoginRequestHandler(OstraPlatformClient& client, OvoClient::LoginRequest request);

protected:
    platform_clients::RequestStatus Perform(std::stop_token call) override;
    void OnRequestCompletedCallback(platform_clients::RequestStatus status) override;
    bool BeginSend() override;
    void EndSend() override;
    void OnBackendError(const platform_clients::BackendError& error) override;
    void OnException(const std::string& text) override;

private:
    OstraPlatformClient& _client;
    const OvoClient::LoginRequest _request;
};

}  // namespace ostra
