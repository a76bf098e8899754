#include "platform_clients/norvo/NorvoPlatformClient.h"

#include <algorithm>
#include <utility>

#include "platform_clients/core/AnalyticsBatching.h"
#include "platform_clients/core/HttpsRpcChannel.h"
#include "platform_clients/core/OpenTransportRequestHandler.h"
#include "platform_clients/norvo/ConsentApplicabilityRequestHandler.h"
#include "platform_clients/norvo/DataAccessRequestHandler.h"
#include "platform_clients/norvo/LoginRequestHandler.h"
#include "platform_clients/norvo/NorvoPlatformUtils.h"
#include "platform_clients/norvo/TrackAnalyticsEventsRequestHandler.h"

namespace norvo {

using platform_clients::HttpsRpcChannel;
using platform_clients::ThriftServiceClient;

NorvoPlatformClient::NorvoPlatformClient(NorvoPlatformClientSettings settings,
                                         platform_clients::PlatformConsole& console,
                                         platform_clients::Waits& waits)
    : PlatformClient(
          console, waits,
          {"OpenTransportRequestHandler", "[NorvoPlatformClient] HadrelClient couldn't be disposed."}),
      _settings(std::move(settings)) {}

NorvoPlatformClient::~NorvoPlatformClient() {
    Shutdown();
}

std::string NorvoPlatformClient::Endpoint(EnvironmentMode env) const {
    return env == EnvironmentMode::Sandbox ? "https://sandbox-" + _settings.domain + "/rpc"
                                           : "https://" + _settings.domain + "/rpc";
}

void NorvoPlatformClient::Initialize(EnvironmentMode env, bool debugMode) {
    if (Initialized()) {
        return;
    }
    Console().RedirectToEngineLog(debugMode);
    InitializeWorkers(debugMode, [this, env] {
        platform_clients::HttpsRpcChannelSettings channel;
        channel.url = Endpoint(env);
        channel.caFile = _settings.caFile;
        channel.maxReplyBytes = _settings.maxReplyBytes;
        return std::make_shared<ThriftServiceClient>(std::make_shared<HttpsRpcChannel>(channel, Console()),
                                                     _settings.maxReplyBytes);
    });
}

void NorvoPlatformClient::Login(HadrelClient::LoginRequest request) {
    MainRequestQueue().EnqueueUnlessQueued(typeid(LoginRequestHandler), [this, &request] {
        return std::make_shared<LoginRequestHandler>(*this, std::move(request));
    });
}

void NorvoPlatformClient::RequestConsentApplicability() {
    MainRequestQueue().EnqueueUnlessQueued(typeid(ConsentApplicabilityRequestHandler), [this] {
        return std::make_shared<ConsentApplicabilityRequestHandler>(*this);
    });
}

namespace {

std::optional<std::string> SessionIdOf(const std::shared_ptr<const HadrelClient::LoginResponse>& response) {
    if (response == nullptr || !response->__isset.sessionID) {
        return std::nullopt;
    }
    return response->sessionID;
}

HadrelClient::DataAccessInput InputOf(std::string email, std::string phone) {
    HadrelClient::DataAccessInput input;
    input.email = std::move(email);
    input.phone = std::move(phone);
    return input;
}

}  // namespace

void NorvoPlatformClient::RequestDataDownload(std::string email, std::string phone) {
    MainRequestQueue().Enqueue(std::make_shared<DataAccessRequestHandler>(
        *this, DataAccessRequestHandler::Kind::Download, SessionIdOf(LoginResponse()),
        InputOf(std::move(email), std::move(phone))));
}

void NorvoPlatformClient::RequestDataRemoval(std::string email, std::string phone) {
    MainRequestQueue().Enqueue(std::make_shared<DataAccessRequestHandler>(
        *this, DataAccessRequestHandler::Kind::Removal, SessionIdOf(LoginResponse()),
        InputOf(std::move(email), std::move(phone))));
}

std::vector<std::shared_ptr<TrackAnalyticsEventsRequestHandler>> NorvoPlatformClient::TrackAnalyticsEvent(
    std::vector<HadrelClient::AnalyticsEvent>& events) {
    return platform_clients::BatchAnalyticsEvents<TrackAnalyticsEventsRequestHandler>(
        RequestQueueOfRequests(), events, MaxAnalyticsEventBatchCount(), [this](auto batch) {
            return std::make_shared<TrackAnalyticsEventsRequestHandler>(*this, std::move(batch));
        });
}

std::shared_ptr<const HadrelClient::LoginResponse> NorvoPlatformClient::LoginResponse() const {
    std::lock_guard lock(_responseMutex);
    return _loginResponse;
}

void NorvoPlatformClient::SetLoginResponse(HadrelClient::LoginResponse response) {
    if (response.__isset.batchSize) {
        _maxAnalyticsEventBatchCount.store(static_cast<std::size_t>(std::max(1, response.batchSize)));
    }
    auto stored = std::make_shared<const HadrelClient::LoginResponse>(std::move(response));
    std::lock_guard lock(_responseMutex);
    _loginResponse = std::move(stored);
}

void NorvoPlatformClient::OnLoginRequestCompleted(RequestStatus status) {
    const auto response = LoginResponse();
    std::optional<std::int64_t> serverTime;
    if (response != nullptr && response->__isset.serverTime) {
        serverTime = response->serverTime;
    }
    CompleteLogin(status, serverTime);
}

bool NorvoPlatformClient::TryBeginLogin() {
    return !_waitingForLogin.exchange(true);
}

void NorvoPlatformClient::EndLogin() {
    _waitingForLogin.store(false);
}

}  // namespace norvo
