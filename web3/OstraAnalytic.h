#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "engine/event/EventToken.h"
#include "platform_clients/core/AnalyticsEvent.h"
#include "web3/IAnalytic.h"

namespace platform_clients {
class RequestHandler;
}

namespace omnara {

// The sink to the web3 platform: each event becomes an analytics record with the SDK's
// predefined pairs, its build time on the server-aligned clock, a replay id and the offline flag,
// and waits in the queue until the sink is initialised and the platform client's transport is
// open; the analytics session's id is set at the hand-over. A batch the client reports failed
// comes back into the queue unchanged. The queue's lock is taken before the client's request
// queue lock, never the other way round: the client raises its request events without it.
class OstraAnalytic final : public IAnalytic {
public:
    bool IsInitialized() const override;
    void Init() override;
    void Dispose() override;
    void SendSessionStartedEvent() override;
    void SendSessionPausedEvent() override;
    void SendSessionContinuedEvent() override;
    void SendSessionEndedEvent() override;
    void SendLevelStartedEvent(const EventParameters& parameters) override;
    void SendLevelFailedEvent(const EventParameters& parameters) override;
    void SendLevelCompletedEvent(const EventParameters& parameters) override;
    void SendCustomEvent(const std::string& eventName, const EventParameters& parameters) override;
    void SendWalletConnectedEvent(const std::string& walletAddress) override;
    void SendWalletDisconnectedEvent(const std::string& walletAddress) override;

    // The events waiting, front first.
    static std::deque<platform_clients::AnalyticsEvent> Queued();

private:
    static void SendEvent(const std::string& eventName, EventParameters parameters);
    static void SendSessionEvent(const char* eventName, const char* timeName);
    // Under the queue's lock.
    static void SendStoredEvents();
    static void OnRequestSucceededEvent(platform_clients::RequestHandler& request);
    static void OnRequestFailedEvent(platform_clients::RequestHandler& request);

    static inline std::mutex _queueLock;
    static inline std::deque<platform_clients::AnalyticsEvent> analyticsEvents;
    static inline bool _isInitialized = false;
    // The listeners on the client's request events; they stay after Dispose, so a batch that
    // fails later still comes back.
    static inline engine::EventToken _succeededListener;
    static inline engine::EventToken _failedListener;
};

}  // namespace omnara
