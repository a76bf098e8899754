#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/ConcurrentEvent.h"
#include "platform_clients/core/EnvironmentMode.h"
#include "platform_clients/core/LatestValue.h"
#include "platform_clients/core/PlatformClient.h"
#include "platform_clients/core/ServiceCall.h"
#include "platform_clients/core/TrackAnalyticsEventsRequestHandler.h"
#include "platform_clients/ostra/OvoService.h"

namespace ostra {

using platform_clients::EnvironmentMode;
using platform_clients::RequestHandler;
using platform_clients::RequestStatus;
using platform_clients::TrackAnalyticsEventsRequestHandler;

// The client of the web3 backend. Callers hand it requests from any thread; two workers send
// them. The main queue carries open transport and login, each sent once; the request queue
// carries token-balance, rewarding-window and analytics requests, retries them with back-off
// and runs only while logged in. Lines go to standard output.
class OstraPlatformClient final : public platform_clients::PlatformClient {
public:
    // The settings of the run: the PlatformClients settings record, with the host from lanterixDomain.
    static platform_clients::PlatformClientSettings RunSettings();

    OstraPlatformClient(platform_clients::PlatformClientSettings settings,
                        platform_clients::PlatformConsole& console, platform_clients::Waits& waits);
    ~OstraPlatformClient() override;

    engine::ConcurrentEvent<const std::string&, const std::string&, RequestStatus>
        TokenBalanceRequestResulted;
    engine::ConcurrentEvent<const std::string&, std::int64_t, RequestStatus> RewardingWindowRequestResulted;

    // The environment does not change the endpoint.
    void Initialize(EnvironmentMode env, bool debugMode);
    void Login(OvoClient::LoginRequest request);
    void GetTokenBalances(std::string walletAddress, std::string nftId);
    void GetRewardingWindow(std::string nftId);
    std::vector<std::shared_ptr<TrackAnalyticsEventsRequestHandler>> TrackAnalyticsEvent(
        std::vector<OvoClient::AnalyticsEvent>& analyticsEvents);

    std::shared_ptr<const OvoClient::LoginResponse> LoginResponse() const { return _loginResponse.Get(); }
    // The session id of the last login, none before it.
    std::optional<std::string> SessionId() const { return platform_clients::SessionIdOf(LoginResponse()); }
    std::string Endpoint() const { return "https://" + Settings().domain + "/rpc"; }

    // Entry points of the requests, on the worker that finished the send.
    void OnTokenBalanceRequestCompleted(const std::string& nftId, const std::string& kroBalance,
                                        RequestStatus status);
    void OnRewardingWindowRequestCompleted(const std::string& nftId, std::int64_t rewardingWindow,
                                           RequestStatus status);

private:
    platform_clients::LatestValue<OvoClient::LoginResponse> _loginResponse;
};

}  // namespace ostra
