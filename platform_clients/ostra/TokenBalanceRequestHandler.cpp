/*
 * Fetches the token balance of one NFT in a wallet and passes it to the client. Perform stores the
 * service's reply in _tokenBalance; the completion callback then reports that reply, or the
 * requested id if none was stored. Errors are only logged here.
 */
#include "platform_clients/ostra/TokenBalanceRequestHandler.h"

#include "platform_clients/ostra/OstraPlatformClient.h"

namespace ostra {

using platform_clients::RequestStatus;

TokenBalanceRequestHandler::TokenBalanceRequestHandler(OstraPlatformClient& client, std::string walletAddress,
                                                       std::string nftId)
    : RequestHandler(client, "Ostra.Platform.RequestHandlers.TokenBalanceRequestHandler"),
      _client(client),
      _walletAddress(std::move(walletAddress)),
      _nftId(std::move(nftId)) {}

RequestStatus TokenBalanceRequestHandler::Perform(std::stop_token call) {
    // A balance left from an earlier send must not survive into this one, because the callback
    // judges by its presence alone.
    _tokenBalance.reset();
    const auto serviceClient = RequiredServiceClient();
    _tokenBalance = OvoClient::OvoService(*serviceClient)
                        .getTokenBalance(_client.SessionId(), _walletAddress, _nftId, call);
    Log("Reading Token Balances Succeeded. KRO balance:" + _tokenBalance->tokens +
        ", nft id:" + _tokenBalance->nftID);
    return RequestStatus::SuccessCompleted;
}

void TokenBalanceRequestHandler::OnBackendError(const platform_clients::BackendError& error) {
    Log("TokenBalanceRequestHandler Failed with lanterix error: " + error.Msg() + " - " + error.CodeName());
}

void TokenBalanceRequestHandler::OnException(const std::string& text) {
    Log("TokenBalanceRequestHandler Failed with unknown error. Exception: " + text);
}

void TokenBalanceRequestHandler::OnRequestCompletedCallback(RequestStatus status) {
    if (_tokenBalance.has_value()) {
        _client.OnTokenBalanceRequestCompleted(_tokenBalance->nftID, _tokenBalance->tokens, status);
    } else {
        // The balance travels as text, so a missing one is an empty string and stays distinct from
        // a reported "0".
        _client.OnTokenBalanceRequestCompleted(_nftId, std::string(), status);
    }
}

}  // namespace ostra
