#pragma once

#include <optional>
#include <string>

#include "platform_clients/core/RequestHandler.h"
#include "platform_clients/ostra/OvoService.h"

namespace ostra {

class OstraPlatformClient;

// Asks for the token balance of one NFT of a wallet; each send reports through the client's
// result event, a failed one with its own NFT id and no balance.
class TokenBalanceRequestHandler final : public platform_clients::RequestHandler {
public:
    TokenBalanceRequestHandler(OstraPlatformClient& client, std::string walletAddress, std::string nftId);

protected:
    platform_clients::RequestStatus Perform(std::stop_token call) override;
    void OnRequestCompletedCallback(platform_clients::RequestStatus status) override;
    void OnBackendError(const platform_clients::BackendError& error) override;
    void OnException(const std::string& text) override;

private:
    OstraPlatformClient& _client;
    const std::string _walletAddress;
    const std::string _nftId;
    std::optional<OvoClient::TokenBalance> _tokenBalance;
};

}  // namespace ostra
