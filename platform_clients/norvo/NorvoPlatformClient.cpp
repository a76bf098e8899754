/*
 * Turns the callers' requests into handlers for two queues and keeps what the last login reply
 * brought. Login, consent and data requests go to the main queue; analytics events go to the
 * request queue in batches. A login's reply passes through SetLoginResponse, which stores the
 * batch limit and the session that later requests read. Initialize has to run before anything is
 * sent, but requests may be queued earlier and then wait.
 */
#include "platform_clients/norvo/NorvoPlatformClient.h"

#include <utility>

#include "engine/settings/Settings.h"
#include "platform_clients/core/AnalyticsBatching.h"
#include "platform_clients/core/LoginRequestHandler.h"
#include "platform_clients/core/PlatformClientsSettings.h"
#include "platform_clients/core/ServiceCall.h"
#include "platform_clients/norvo/ConsentApplicabilityRequestHandler.h"
#include "platform_clients/norvo/DataAccessRequestHandler.h"
#include "platform_clients/norvo/NorvoPlatformUtils.h"

namespace norvo {

using platform_clients::LoginRequestHandler;
using platform_clients::SessionIdOf;
using platform_clients::ThriftServiceClient;

namespace {

HadrelClient::DataAccessInput InputOf(std::string email, std::string phone) {
    HadrelClient::DataAccessInput input;
    input.email = std::move(email);
    input.phone = std::move(phone);
    return input;
}

}  // namespace

NorvoPlatformClient::NorvoPlatformClient(platform_clients::PlatformClientSettings settings,
                                         platform_clients::PlatformConsole& console,
                                         platform_clients::Waits& waits)
    : PlatformClient(std::move(settings), console, waits, "OpenTransportRequestHandler") {}

// Reads the settings record at each call, so a settings file put to use later shows in the next
// result but not in a client already built.
platform_clients::PlatformClientSettings NorvoPlatformClient::RunSettings() {
    const auto& settings = engine::Settings::Current<platform_clients::PlatformClientsSettings>();
    return settings.For(settings.hadrelDomain);
}

NorvoPlatformClient::~NorvoPlatformClient() {
    // Called in this body because the handlers' callbacks use _loginResponse and _config, which
    // are destroyed as soon as the body ends.
    Shutdown();
}

// The domain goes in unchanged, so a port stays in front of the path: hadrel.example:8443 in Live
// ends in :8443/rpc.
std::string NorvoPlatformClient::Endpoint(EnvironmentMode env) const {
    return env == EnvironmentMode::Sandbox ? "https://sandbox-" + Settings().domain + "/rpc"
                                           : "https://" + Settings().domain + "/rpc";
}

void NorvoPlatformClient::Initialize(EnvironmentMode env, bool debugMode) {
    // While the client is initialised a repeated call changes nothing, neither the endpoint nor
    // the debug mode.
    if (Initialized()) {
        return;
    }
    // Before the workers start, so that their first lines already go to the chosen place.
    Console().RedirectToEngineLog(debugMode);
    InitializeWorkers(debugMode, Endpoint(env), false);
}

void NorvoPlatformClient::Login(HadrelClient::LoginRequest request) {
    // The handler type is the key: while a login waits in the queue, a further one is dropped
    // together with its request. The factory holds the request by reference and so must run before
    // Login returns; logIn then takes the request over.
    MainRequestQueue().EnqueueUnlessQueued(typeid(LoginRequestHandler), [this, &request] {
        LoginRequestHandler::Kind kind{
            .typeName = "LoginRequestHandler",
            .succeededLine = "[LOGIN] Login succeeded, new user: ",
            .backendErrorLine = "[LOGIN] Login Failed with HadrelError: ",
            .logIn = [this, request = std::move(request)](ThriftServiceClient& service,
                                                          std::stop_token call) {
                std::vector<std::string> mlConfigOrder;
                HadrelClient::LoginResponse response =
                    HadrelClient::HadrelService(service).login(request, call, &mlConfigOrder);
                // Taken before the next statement moves the reply away.
                const LoginRequestHandler::Answer answer = LoginRequestHandler::AnswerOf(response);
                SetLoginResponse(std::move(response), std::move(mlConfigOrder));
                return answer;
            }};
        return std::make_shared<LoginRequestHandler>(*this, std::move(kind));
    });
}

void NorvoPlatformClient::RequestConsentApplicability() {
    MainRequestQueue().EnqueueUnlessQueued(typeid(ConsentApplicabilityRequestHandler), [this] {
        return std::make_shared<ConsentApplicabilityRequestHandler>(*this);
    });
}

void NorvoPlatformClient::RequestDataDownload(std::string email, std::string phone) {
    // The session id is fixed when the request is made, not when it is sent as for analytics
    // batches. A request made before the login therefore has no session, even if a login completes
    // before its send.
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
    // The batch limit is read at this call, so a size from a later login applies from the next
    // call on.
    return platform_clients::BatchAnalyticsEvents<TrackAnalyticsEventsRequestHandler>(
        RequestQueueOfRequests(), events, _config.MaxAnalyticsEventBatchCount(), [this](auto batch) {
            TrackAnalyticsEventsRequestHandler::Kind kind{
                .typeName = "TrackAnalyticsEventsRequestHandler",
                // The session id is read at each send: a new login's session serves a retry.
                .track =
                    [this](ThriftServiceClient& service,
                           const std::vector<HadrelClient::AnalyticsEvent>& batchEvents,
                           std::stop_token call) {
                        return HadrelClient::HadrelService(service).trackEvents(SessionIdOf(LoginResponse()),
                                                                                batchEvents, call);
                    },
                .resultLine = &NorvoPlatformUtils::ToPrettyString,
                .exceptionLine =
                    [](const std::string& text) {
                        return "[TRACK ANALYTICS EVENTS] Failed with unknown reason. Exception: " + text;
                    }};
            return std::make_shared<TrackAnalyticsEventsRequestHandler>(*this, std::move(kind),
                                                                        std::move(batch));
        });
}

bool NorvoPlatformClient::RemoveQueuedAnalyticsEvent(const std::string& replayId) {
    return platform_clients::RemoveQueuedAnalyticsEvent<TrackAnalyticsEventsRequestHandler>(
        RequestQueueOfRequests(), replayId);
}

void NorvoPlatformClient::SetLoginResponse(HadrelClient::LoginResponse response,
                                           std::vector<std::string> mlConfigOrder) {
    _mlConfigOrder.Set(std::move(mlConfigOrder));
    // A reply without a batch size reads as 0, which floors to batches of one.
    _config.SetMaxAnalyticsEventBatchCount(response.__isset.batchSize ? response.batchSize : 0);
    // Moved last, because the batch size above is still read from the reply.
    _loginResponse.Set(std::move(response));
}

}  // namespace norvo
