/*
 * Fetches the remaining rewarding window of one NFT and passes the outcome to the client. Perform
 * keeps the reply in _rewardingWindow, and the completion callback picks the values to report by
 * whether a reply is there. The two error hooks only log.
 */
#include "platform_clients/ostra/RewardingWindowRequestHandler.h"

#include "platform_clients/ostra/OstraPlatformClient.h"

namespace ostra {

using platform_clients::RequestStatus;

RewardingWindowRequestHandler::RewardingWindowRequestHandler(OstraPlatformClient& client, std::string nftId)
    : RequestHandler(client, "Ostra.Platform.RequestHandlers.RewardingWindowRequestHandler"),
      _client(client),
      _nftId(std::move(nftId)) {}

RequestStatus RewardingWindowRequestHandler::Perform(std::stop_token call) {
    // Cleared before any call that can throw, so a repeated send that fails cannot report the
    // seconds of the send before it.
    _rewardingWindow.reset();
    const auto serviceClient = RequiredServiceClient();
    _rewardingWindow =
        OvoClient::OvoService(*serviceClient).getRewardingWindow(_client.SessionId(), _nftId, call);
    Log("RewardingWindowRequestHandler Succeeded. Remaining time:" + std::to_string(_rewardingWindow->secs) +
        " for nft id:" + _rewardingWindow->nftID);
    return RequestStatus::SuccessCompleted;
}

void RewardingWindowRequestHandler::OnBackendError(const platform_clients::BackendError& error) {
    Log("RewardingWindowRequestHandler Failed with lanterix error: " + error.Msg() + " - " +
        error.CodeName());
}

void RewardingWindowRequestHandler::OnException(const std::string& text) {
    Log("RewardingWindowRequestHandler Failed with unknown error. Exception: " + text);
}

void RewardingWindowRequestHandler::OnRequestCompletedCallback(RequestStatus status) {
    if (_rewardingWindow.has_value()) {
        _client.OnRewardingWindowRequestCompleted(_rewardingWindow->nftID, _rewardingWindow->secs, status);
    } else {
        // 0 seconds is also a possible real answer, so only the status can tell the listener the
        // two cases apart.
        _client.OnRewardingWindowRequestCompleted(_nftId, 0, status);
    }
}

}  // namespace ostra
