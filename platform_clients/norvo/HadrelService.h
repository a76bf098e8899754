#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "Hadrel_types.h"
#include "platform_clients/core/AnalyticsEvent.h"
#include "platform_clients/core/BackendError.h"
#include "platform_clients/core/ThriftServiceClient.h"
#include "platform_clients/norvo/DataAccessInput.h"
#include "platform_clients/norvo/LoginRequest.h"

namespace HadrelClient {

using LoginResponse = wire::LoginResponse;
using DataAccessResponse = wire::DataAccessResponse;
using Config = wire::Config;
using AdvertisementConfig = wire::AdvertisementConfig;
using MLConfig = wire::MLConfig;
using ModelConfig = wire::ModelConfig;
using HadrelError = wire::HadrelError;
using ErrorCode = wire::ErrorCode;
using OS = wire::OS;
using AnalyticsEvent = platform_clients::AnalyticsEvent;

// The five calls of the publisher service on a service client. A reply carrying the service's
// error throws it as platform_clients::BackendError; a reply with neither result nor error
// throws the missing-result application exception ("<method> failed: unknown result").
class HadrelService final {
public:
    explicit HadrelService(platform_clients::ThriftServiceClient& client) : _client(client) {}

    // With a list, it receives the keys of the reply's player-modelling configurations
    // (config.mlConfig) in the order the reply carried them.
    LoginResponse login(const LoginRequest& req, std::stop_token stop,
                        std::vector<std::string>* mlConfigOrder = nullptr);
    bool trackEvents(const std::optional<std::string>& sessionID, const std::vector<AnalyticsEvent>& events,
                     std::stop_token stop);
    bool isConsentNeeded(std::stop_token stop);
    DataAccessResponse dataDownloadRequest(const std::optional<std::string>& sessionID,
                                           const DataAccessInput& params, std::stop_token stop);
    DataAccessResponse dataRemovalRequest(const std::optional<std::string>& sessionID,
                                          const DataAccessInput& params, std::stop_token stop);

private:
    DataAccessResponse DataRequest(const std::string& method, const std::optional<std::string>& sessionID,
                                   const DataAccessInput& params, std::stop_token stop);

    platform_clients::ThriftServiceClient& _client;
};

// Text forms of the replies; the session id, the user id and the tokens are left out.
std::string ToString(const LoginResponse& response);
std::string ToString(const HadrelError& error);

namespace wire {
platform_clients::BackendError ToBackendError(const HadrelError& error);
}  // namespace wire
std::string ToString(const DataAccessResponse& response);

}  // namespace HadrelClient
