#pragma once

#include <optional>
#include <string>

#include "platform_clients/core/RequestHandler.h"
#include "platform_clients/ostra/OvoService.h"

namespace ostra {

class OstraPlatformClient;

// Asks for the remaining rewarding window of one NFT; each send reports through the client's
// result event, a failed one with its own NFT id and 0 seconds.
class RewardingWindowRequestHandler final : public platform_clients::RequestHandler {
public:
    RewardingWindowRequestHandler(OstraPlatformClient& client, std::string nftId);

protected:
    platform_clients::RequestStatus Perform(std::stop_token call) override;
    void OnRequestCompletedCallback(platform_clients::RequestStatus status) override;
    void OnBackendError(const platform_clients::BackendError& error) override;
    void OnException(const std::string& text) override;

private:
    OstraPlatformClient& _client;
    const std::string _nftId;
    std::optional<OvoClient::RewardingWindow> _rewardingWindow;
};

}  // namespace ostra
