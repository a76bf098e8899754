#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/event/ConcurrentEvent.h"
#include "engine/event/EventToken.h"
#include "web3/AnalyticsRecords.h"
#include "web3/IAnalytic.h"
#include "web3/IController.h"

namespace omnara {

class IAnalyticsController : public IController, public IMono {};

// The SDK's analytics hub: keeps the analytics session, the play-time watches and the current
// level record, and hands every event to each sink in a fixed order (the app-analytics sink,
// then the web3-platform sink). The event operations work before Init: the sinks hold what they
// get until then. State is process-wide; main thread.
class OmnaraAnalyticsController final : public IAnalyticsController {
public:
    engine::ConcurrentEvent<> Initialized;

    bool IsInitialized() const override { return _isInitialized; }
    void Init() override;
    void Dispose() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override;

    static void SendSessionStartedEvent();
    static void SendSessionPausedEvent();
    static void SendSessionContinuedEvent();
    static void SendSessionEndedEvent();
    static void SendLevelStartedEvent(const EventParameters& parameters);
    static void SendLevelFailedEvent(const EventParameters& parameters);
    static void SendLevelCompletedEvent(const EventParameters& parameters);
    static void SendCustomEvent(const std::string& eventName, const EventParameters& parameters);
    static void OnWalletConnectedToPolygon(const std::string& walletAddress);
    static void OnWalletDisconnected(const std::string& walletAddress);

    // None before the first Init.
    static const std::optional<SessionData>& CurrentSession() { return _currentSession; }
    static PlayData& GetPlayData();
    static LevelData& GetLevelData();
    static const std::vector<std::unique_ptr<IAnalytic>>& Analytics();

private:
    static void OnLoggedIn();

    static inline bool _isInitialized = false;
    static inline std::optional<SessionData> _currentSession;
    static inline std::optional<PlayData> _playData;
    static inline std::optional<LevelData> _levelData;
    std::vector<engine::EventToken> _listeners;
};

}  // namespace omnara
