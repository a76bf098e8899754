/*
 * Builds the requests of the web3 backend and hands them to two queues. Login goes to the main
 * queue; balances, rewarding windows and analytics batches go to the request queue. Login and
 * analytics use shared handlers that are filled in with callbacks from here, while the other two
 * have handlers of their own. The login callback stores the response, and later sends read the
 * session id from it. Finished balance and window requests come back through the two completion
 * methods, which raise the public events.
 */
#include "platform_clients/ostra/OstraPlatformClient.h"

#include <utility>

#include "engine/settings/Settings.h"
#include "platform_clients/core/AnalyticsBatching.h"
#include "platform_clients/core/LoginRequestHandler.h"
#include "platform_clients/core/PlatformClientsSettings.h"
#include "platform_clients/ostra/OstraPlatformConfig.h"
#include "platform_clients/ostra/OstraPlatformUtils.h"
#include "platform_clients/ostra/RewardingWindowRequestHandler.h"
#include "platform_clients/ostra/TokenBalanceRequestHandler.h"

namespace ostra {

using platform_clients::LoginRequestHandler;
using platform_clients::ThriftServiceClient;

// The string is the name that the open-transport request's console lines begin with, such as the
// one that goes on with "is ready to be sent".
OstraPlatformClient::OstraPlatformClient(platform_clients::PlatformClientSettings settings,
                                         platform_clients::PlatformConsole& console,
                                         platform_clients::Waits& waits)
    : PlatformClient(std::move(settings), console, waits,
                     "Ostra.Platform.RequestHandlers.OpenTransportRequestHandler") {}

platform_clients::PlatformClientSettings OstraPlatformClient::RunSettings() {
    const auto& settings = engine::Settings::Current<platform_clients::PlatformClientsSettings>();
    return settings.For(settings.lanterixDomain);
}

// Shutdown is called here and not left to a base destructor, because requests use _loginResponse
// and the events, which are destroyed as soon as this body ends.
OstraPlatformClient::~OstraPlatformClient() {
    Shutdown();
}

void OstraPlatformClient::Initialize(EnvironmentMode /*env*/, bool debugMode) {
    InitializeWorkers(debugMode, Endpoint(), debugMode);
}

void OstraPlatformClient::Login(OvoClient::LoginRequest request) {
    // The outer lambda takes request by reference and moves it out, so it must run before Login
    // returns. The inner one owns the request, as the send happens later.
    MainRequestQueue().EnqueueUnlessQueued(typeid(LoginRequestHandler), [this, &request] {
        LoginRequestHandler::Kind kind{
            .typeName = "Ostra.Platform.RequestHandlers.LoginRequestHandler",
            .succeededLine = "[LOGIN] Login succeeded. New user: ",
            .backendErrorLine = "[LOGIN] Login Failed with LanterixError: ",
            .logIn = [this, request = std::move(request)](ThriftServiceClient& service,
                                                          std::stop_token call) {
                OvoClient::LoginResponse response = OvoClient::OvoService(service).login(request, call);
                // Read before the move below empties the response. The response is stored before
                // this callback returns, so the new session id is already there when the handler
                // reports success.
                const LoginRequestHandler::Answer answer = LoginRequestHandler::AnswerOf(response);
                _loginResponse.Set(std::move(response));
                return answer;
            }};
        return std::make_shared<LoginRequestHandler>(*this, std::move(kind));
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
    // Takes the events out of the caller's vector. With a limit of ten, 25 events become three
    // handlers of 10, 10 and 5, and the vector is left empty.
    return platform_clients::BatchAnalyticsEvents<TrackAnalyticsEventsRequestHandler>(
        RequestQueueOfRequests(), analyticsEvents, OstraPlatformConfig::MaxAnalyticsEventBatchCount,
        [this](auto batch) {
            TrackAnalyticsEventsRequestHandler::Kind kind{
                .typeName = "Ostra.Platform.RequestHandlers.TrackAnalyticsEventsRequestHandler",
                // The session id is read at each send: a new login's session serves a retry.
                .track =
                    [this](ThriftServiceClient& service, const std::vector<OvoClient::AnalyticsEvent>& events,
                           std::stop_token call) {
                        return OvoClient::OvoService(service).trackEvents(SessionId(), events, call);
                    },
                .resultLine =
                    [](const OvoClient::AnalyticsEvent& event) {
                        return "[TrackAnalyticsEvent Result] " + OstraPlatformUtils::ToPrettyString(event);
                    },
                .exceptionLine =
                    [](const std::string& text) {
                        return "[TRACK ANALYTICS EVENTS] Failed with unknown reason. Exception: " + text +
                               ", ToString: " + text;
                    }};
            return std::make_shared<TrackAnalyticsEventsRequestHandler>(*this, std::move(kind),
                                                                        std::move(batch));
        });
}

void OstraPlatformClient::OnTokenBalanceRequestCompleted(const std::string& nftId,
                                                         const std::string& kroBalance,
                                                         RequestStatus status) {
    // A send that got no answer arrives with the request's own nftId and an empty balance.
    TokenBalanceRequestResulted.Invoke(nftId, kroBalance, status);
}

void OstraPlatformClient::OnRewardingWindowRequestCompleted(const std::string& nftId,
                                                            std::int64_t rewardingWindow,
                                                            RequestStatus status) {
    // Without an answer the window is 0, so listeners need the status to tell that from a real 0.
    RewardingWindowRequestResulted.Invoke(nftId, rewardingWindow, status);
}

}  // namespace ostra
