#pragma once

#include <optional>
#include <string>

#include "platform_clients/core/RequestHandler.h"
#include "platform_clients/norvo/DataAccessInput.h"

namespace norvo {

class NorvoPlatformClient;

// A request for a download or a removal of the player's data, under the session of the login
// current when it was made. Without a session it fails as expired and sends nothing, so the
// player's contact data never goes out unauthenticated.
class DataAccessRequestHandler final : public platform_clients::RequestHandler {
public:
    enum class Kind { Download, Removal };

    DataAccessRequestHandler(NorvoPlatformClient& client, Kind kind, std::optional<std::string> sessionId,
                             HadrelClient::DataAccessInput input);

    Kind RequestKind() const { return _kind; }

protected:
    platform_clients::RequestStatus Perform(std::stop_token call) override;
    void OnRequestCompletedCallback(platform_clients::RequestStatus status) override;
    void OnBackendError(const platform_clients::BackendError& error) override;
    void OnException(const std::string& text) override;

private:
    NorvoPlatformClient& _client;
    const Kind _kind;
    const std::optional<std::string> _sessionId;
    const HadrelClient::DataAccessInput _input;
};

}  // namespace norvo
