#pragma once

#include "platform_clients/core/RequestHandler.h"

namespace platform_clients {

class PlatformClient;

// Opens the service client's transport. The HTTPS transport is always open, so this succeeds
// without network traffic unless the service client is gone.
class OpenTransportRequestHandler final : public RequestHandler {
public:
    OpenTransportRequestHandler(PlatformClient& client, std::string typeName);

protected:
    RequestStatus Perform(std::stop_token call) override;
    void OnRequestCompletedCallback(RequestStatus status) override;
    void OnException(const std::string& text) override;

private:
    PlatformClient& _client;
};

}  // namespace platform_clients
