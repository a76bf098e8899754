#include "platform_clients/ostra/OstraPlatformClient.h"

#include <utility>

#include "platform_clients/core/AnalyticsBatching.h"
#include "platform_clients/core/HttpsRpcChannel.h"
#include "platform_clients/ostra/LoginRequestHandler.h"
#include "platform_clients/ostra/RewardingWindowRequestHandler.h"
#include "platform_clients/ostra/TokenBalanceRequestHandler.h"
#include "platform_clients/ostra/TrackAnalyticsEventsRequestHandler.h"

namespace ostra {

using platform_clients::HttpsRpcChannel;
using platform_clients::ThriftServiceClient;

OstraPlatformClient::OstraPlatformClient(OstraPlatformClientSettings settings,
                                         platform_clients::PlatformConsole& console,
                                         platform_clients::Waits& waits)
    : PlatformClient(console, waits,
                     {"Ostra.Platform.RequestHandlers.OpenTransportRequestHandler",
                      "[OstraPlatformClient] LanterixClient couldn't be disposed."}),
      _settings(std::move(settings)) {}

OstraPlatformClient::~OstraPlatformClient() {
    Shutdown();
}

void OstraPlatformClient::Initialize(EnvironmentMode /*env*/, bool debugMode) {
    InitializeWorkers(debugMode, [this, debugMode] {
        platform_clients::HttpsRpcChannelSettings channel;
        channel.url = Endpoint();
        channel.caFile = _settings.caFile;
        channel.maxReplyBytes = _settings.maxReplyBytes;
        channel.debugReport = debugMode;
        return std::make_shared<ThriftServiceClient>(std::make_shared<HttpsRpcChannel>(channel, Console()),
                                                     _settings.maxReplyBytes);
    });
}

void OstraPlatformClient::Login(OvoClient::LoginRequest request) {
    MainRequestQueue().EnqueueUnlessQueued(typeid(LoginRequestHandler), [this, &request] {
        return std::make_shared<LoginRequestHandler>(*this, std::move(request));
    });
}

void OstraPlatformClient::GetTokenBalances(std::string walletAddress, std::string nftId) {
    RequestQueueOfRequests().Enqueue(
        std::make_shared<TokenBalanceRequestHandler>(*this, std::move(walletAddress), std::move(nftId)));
}

void OstraPlatformClient::GetRewardingWindow(std::string nftId) {
    RequestQueueOfRequests().Enqueue(
        std::make_shared<RewardingWindowRequestHandler>(*this, std::move(nftId)));
}

std::vector<std::shared_ptr<TrackAnalyticsEventsRequestHandler>> OstraPlatformClient::TrackAnalyticsEvent(
    std::vector<OvoClient::AnalyticsEvent>& analyticsEvents) {
    return platform_clients::BatchAnalyticsEvents<TrackAnalyticsEventsRequestHandler>(
        RequestQueueOfRequests(), analyticsEvents, MaxAnalyticsEventBatchCount, [this](auto batch) {
            return std::make_shared<TrackAnalyticsEventsRequestHandler>(*this, std::move(batch));
        });
}

std::shared_ptr<const OvoClient::LoginResponse> OstraPlatformClient::LoginResponse() const {
    std::lock_guard lock(_responseMutex);
    return _loginResponse;
}

std::optional<std::string> OstraPlatformClient::SessionId() const {
    const auto response = LoginResponse();
    if (response == nullptr || !response->__isset.sessionID) {
        return std::nullopt;
    }
    return response->sessionID;
}

void OstraPlatformClient::SetLoginResponse(OvoClient::LoginResponse response) {
    auto stored = std::make_shared<const OvoClient::LoginResponse>(std::move(response));
    std::lock_guard lock(_responseMutex);
    _loginResponse = std::move(stored);
}

void OstraPlatformClient::OnLoginRequestCompleted(RequestStatus status) {
    const auto response = LoginResponse();
    std::optional<std::int64_t> serverTime;
    if (response != nullptr && response->__isset.serverTime) {
        serverTime = response->serverTime;
    }
    CompleteLogin(status, serverTime);
}

void OstraPlatformClient::OnTokenBalanceRequestCompleted(const std::string& nftId,
                                                         const std::string& kroBalance,
                                                         RequestStatus status) {
    TokenBalanceRequestResulted.Invoke(nftId, kroBalance, status);
}

void OstraPlatformClient::OnRewardingWindowRequestCompleted(const std::string& nftId,
                                                            std::int64_t rewardingWindow,
                                                            RequestStatus status) {
    RewardingWindowRequestResulted.Invoke(nftId, rewardingWindow, status);
}

bool OstraPlatformClient::TryBeginLogin() {
    return !_waitingForLogin.exchange(true);
}

void OstraPlatformClient::EndLogin() {
    _waitingForLogin.store(false);
}

}  // namespace ostra
