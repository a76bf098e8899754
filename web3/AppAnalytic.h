#pragma once

#include <deque>
#include <string>
#include <vector>

#include "device/app_analytics/AppAnalytics.h"
#include "web3/IAnalytic.h"

namespace omnara {

// The sink to the app-analytics service the whole game uses. Events wait in its queue until Init,
// and then until the publisher framework's analytics set-up has completed, since the service
// refuses events before its default app exists. Main thread.
class AppAnalytic final : public IAnalytic {
public:
    struct EventArgs {
        std::string EventId;
        std::vector<device::AnalyticsParameter> Parameters;
    };

    bool IsInitialized() const override { return _isInitialized; }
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

private:
    static void SendEvent(std::string eventName, std::vector<device::AnalyticsParameter> parameters);
    static void SendSessionEvent(const char* eventName, const char* timeName);
    static void SendStoredEvents();
    static void OnServiceReady();

    static inline std::deque<EventArgs> analyticsEvents;
    static inline bool _isInitialized = false;
    // The framework's analytics set-up has completed since Init.
    static inline bool _serviceReady = false;
};

}  // namespace omnara
