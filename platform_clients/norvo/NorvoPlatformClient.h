#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/event/ConcurrentEvent.h"
#include "platform_clients/core/EnvironmentMode.h"
#include "platform_clients/core/LatestValue.h"
#include "platform_clients/core/PlatformClient.h"
#include "platform_clients/core/TrackAnalyticsEventsRequestHandler.h"
#include "platform_clients/norvo/HadrelService.h"
#include "platform_clients/norvo/NorvoPlatformConfig.h"

namespace norvo {

using platform_clients::EnvironmentMode;
using platform_clients::RequestHandler;
using platform_clients::RequestStatus;
using platform_clients::TrackAnalyticsEventsRequestHandler;

// The client of the publisher backend. Callers hand it requests from any thread; two workers
// send them. The main queue carries the one-off requests (open transport, login, consent
// applicability, data download and removal) and sends each once; the request queue carries the
// analytics batches, retries them with back-off and runs only while logged in.
class NorvoPlatformClient final : public platform_clients::PlatformClient {
public:
    // The settings of the run: the PlatformClients settings record, with the host from hadrelDomain.
    static platform_clients::PlatformClientSettings RunSettings();

    NorvoPlatformClient(platform_clients::PlatformClientSettings settings,
                        platform_clients::PlatformConsole& console, platform_clients::Waits& waits);
    ~NorvoPlatformClient() override;

    engine::ConcurrentEvent<RequestStatus, bool> ConsentApplicabilityReceivedEvent;
    engine::ConcurrentEvent<bool> DataDownloadRequestCompleted;
    engine::ConcurrentEvent<bool> DataRemovalRequestCompleted;

    // Starts the main worker and builds the service client for the environment's endpoint. In
    // debug mode the client's console lines go to the engine log; the web3 client's lines stay on
    // standard output only when it writes to a console of its own.
    void Initialize(EnvironmentMode env, bool debugMode);
    void Login(HadrelClient::LoginRequest request);
    void RequestConsentApplicability();
    void RequestDataDownload(std::string email, std::string phone);
    void RequestDataRemoval(std::string email, std::string phone);
    // Batches the events (the caller's list is emptied); returns the new batches.
    std::vector<std::shared_ptr<TrackAnalyticsEventsRequestHandler>> TrackAnalyticsEvent(
        std::vector<HadrelClient::AnalyticsEvent>& events);
    // Takes the event out of its waiting batch; false when it is being sent or was never queued.
    bool RemoveQueuedAnalyticsEvent(const std::string& replayId);

    std::shared_ptr<const HadrelClient::LoginResponse> LoginResponse() const { return _loginResponse.Get(); }
    // The keys of the last reply's config.mlConfig in the order the reply carried them (the
    // reply's own map is sorted by key); empty before a login.
    std::shared_ptr<const std::vector<std::string>> MLConfigKeyOrder() const { return _mlConfigOrder.Get(); }
    std::string Endpoint(EnvironmentMode env) const;
    // The largest analytics batch: 10 until a login reply sets max(1, batchSize).
    const NorvoPlatformConfig& Config() const { return _config; }

private:
    void SetLoginResponse(HadrelClient::LoginResponse response, std::vector<std::string> mlConfigOrder);

    // Set before the reply, so a reader that sees the reply sees its order.
    platform_clients::LatestValue<std::vector<std::string>> _mlConfigOrder;
    platform_clients::LatestValue<HadrelClient::LoginResponse> _loginResponse;
    NorvoPlatformConfig _config;
};

}  // namespace norvo
