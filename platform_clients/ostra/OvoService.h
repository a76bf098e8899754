#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "OvoClient_types.h"
#include "platform_clients/core/AnalyticsEvent.h"
#include "platform_clients/core/BackendError.h"
#include "platform_clients/core/ThriftServiceClient.h"
#include "platform_clients/ostra/LoginRequest.h"

namespace OvoClient {

using LoginResponse = wire::LoginResponse;
using TokenBalance = wire::TokenBalance;
using RewardingWindow = wire::RewardingWindow;
using ServiceError = wire::ServiceError;
using ErrorCode = wire::ErrorCode;
using ContractType = wire::ContractType;
using OS = wire::OS;
using AnalyticsEvent = platform_clients::AnalyticsEvent;

// The four calls of the web3 service on a service client. A reply carrying the service's error
// throws it as platform_clients::BackendError; a reply with neither result nor error throws the
// missing-result application exception ("<method> failed: unknown result").
class OvoService final {
public:
    explicit OvoService(platform_clients::ThriftServiceClient& client) : _client(client) {}

    LoginResponse login(const LoginRequest& req, std::stop_token stop);
    bool trackEvents(const std::optional<std::string>& sessionID, const std::vector<AnalyticsEvent>& events,
                     std::stop_token stop);
    TokenBalance getTokenBalance(const std::optional<std::string>& sessionID, const std::string& walletAddr,
                                 const std::string& nftID, std::stop_token stop);
    RewardingWindow getRewardingWindow(const std::optional<std::string>& sessionID, const std::string& nftID,
                                       std::stop_token stop);

private:
    platform_clients::ThriftServiceClient& _client;
};

// Text forms of the replies; the session id, the user id and the tokens are left out.
std::string ToString(const LoginResponse& response);
std::string ToString(const TokenBalance& balance);
std::string ToString(const RewardingWindow& window);
std::string ToString(const ServiceError& error);

namespace wire {
platform_clients::BackendError ToBackendError(const ServiceError& error);
}  // namespace wire

}  // namespace OvoClient
