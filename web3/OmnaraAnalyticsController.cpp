/*
 * Passes session, level, wallet and custom events to a process-wide set of sinks through FanOut,
 * after updating the records that belong to the event. The session, play and level records are
 * static, so they are shared by the static send operations and by whichever controller instance
 * runs Init. Init creates the session, initialises the sinks, subscribes to wallet and login
 * events, announces itself and then sends the session start. Pause and continue requests may come
 * from the application or from a direct call, and the session's paused state filters out repeats.
 */
#include "web3/OmnaraAnalyticsController.h"

#include "web3/AppAnalytic.h"
#include "web3/OmnaraController.h"
#include "web3/OstraAnalytic.h"
#include "web3/OvoLogger.h"
#include "web3/OvoPlatformController.h"

namespace omnara {
namespace {

// One sink of each kind, in the order they hear every event.
std::vector<std::unique_ptr<IAnalytic>> MakeSinks() {
    std::vector<std::unique_ptr<IAnalytic>> sinks;
    sinks.push_back(std::make_unique<AppAnalytic>());
    sinks.push_back(std::make_unique<OstraAnalytic>());
    return sinks;
}

template <class Send>
void FanOut(Send send) {
    // Sinks are called one after another on the caller's stack, so the parameters captured by
    // reference in the send lambdas stay valid throughout.
    for (const auto& sink : OmnaraAnalyticsController::Analytics()) {
        send(*sink);
    }
}

}  // namespace

const std::vector<std::unique_ptr<IAnalytic>>& OmnaraAnalyticsController::Analytics() {
    // Built on the first call from anywhere, which lets an event sent before Init find its sinks,
    // and kept until the process ends.
    static const std::vector<std::unique_ptr<IAnalytic>> sinks = MakeSinks();
    return sinks;
}

PlayData& OmnaraAnalyticsController::GetPlayData() {
    if (!_playData) {
        _playData.emplace();
    }
    return *_playData;
}

LevelData& OmnaraAnalyticsController::GetLevelData() {
    if (!_levelData) {
        _levelData.emplace();
    }
    return *_levelData;
}

void OmnaraAnalyticsController::Init() {
    // The session is created before the sinks are initialised, so CurrentSession already has a
    // value when they start and when the start event goes out.
    _currentSession.emplace();
    (void)GetPlayData();
    FanOut([](IAnalytic& sink) { sink.Init(); });
    // Dispose removes these tokens by position, so their order here must match the indices there.
    _listeners = {OmnaraController::WalletConnectedToPolygon.Add(&OnWalletConnectedToPolygon),
                  OmnaraController::WalletDisconnected.Add(&OnWalletDisconnected),
                  OvoPlatformController::OstraPlatformLoggedIn.Add(&OnLoggedIn)};
    _isInitialized = true;
    // Handlers of Initialized run before the session start is sent, so an event they send reaches
    // the sinks ahead of it.
    Initialized.Invoke();
    SendSessionStartedEvent();
}

void OmnaraAnalyticsController::Dispose() {
    FanOut([](IAnalytic& sink) { sink.Dispose(); });
    // The list is empty before Init and after an earlier Dispose, and then there is nothing to
    // remove.
    if (_listeners.size() == 3) {
        OmnaraController::WalletConnectedToPolygon.Remove(_listeners[0]);
        OmnaraController::WalletDisconnected.Remove(_listeners[1]);
        OvoPlatformController::OstraPlatformLoggedIn.Remove(_listeners[2]);
    }
    _listeners.clear();
}

void OmnaraAnalyticsController::OnApplicationPause(bool pauseStatus) {
    if (pauseStatus) {
        SendSessionPausedEvent();
    } else {
        SendSessionContinuedEvent();
    }
}

void OmnaraAnalyticsController::OnApplicationQuit() {
    SendSessionEndedEvent();
}

void OmnaraAnalyticsController::OnLoggedIn() {
    // Replaces the session silently: the sinks get neither an end event for the old one nor a
    // start event for the new one.
    _currentSession.emplace();
}

void OmnaraAnalyticsController::SendSessionStartedEvent() {
    FanOut([](IAnalytic& sink) { sink.SendSessionStartedEvent(); });
}

void OmnaraAnalyticsController::SendSessionPausedEvent() {
    // The play watch is paused before the session checks, so it stops even when there is no
    // session or the session is already paused.
    GetPlayData().PausePlaying();
    if (!_currentSession) {
        return;
    }
    if (_currentSession->IsPaused()) {
        OvoLogger::Log("[AnalyticsController] Current Session Is Already Paused, Cannot Send Pause Event");
        return;
    }
    _currentSession->PauseSession();
    FanOut([](IAnalytic& sink) { sink.SendSessionPausedEvent(); });
}

void OmnaraAnalyticsController::SendSessionContinuedEvent() {
    GetPlayData().ContinuePlaying();
    if (!_currentSession) {
        return;
    }
    if (!_currentSession->IsPaused()) {
        OvoLogger::Log("[AnalyticsController] Current Session Is NOT Paused, Cannot Send Continue Event");
        return;
    }
    _currentSession->ContinueSession();
    FanOut([](IAnalytic& sink) { sink.SendSessionContinuedEvent(); });
}

void OmnaraAnalyticsController::SendSessionEndedEvent() {
    FanOut([](IAnalytic& sink) { sink.SendSessionEndedEvent(); });
}

void OmnaraAnalyticsController::SendLevelStartedEvent(const EventParameters& parameters) {
    // A fresh record replaces that of the previous level before the sinks are called, so what they
    // read through GetLevelData belongs to the level now starting.
    _levelData.emplace();
    GetPlayData().StartPlaying();
    FanOut([&](IAnalytic& sink) { sink.SendLevelStartedEvent(parameters); });
}

void OmnaraAnalyticsController::SendLevelFailedEvent(const EventParameters& parameters) {
    // The watch is ended first, so time spent in the sinks is not added to the play time.
    GetPlayData().EndPlaying();
    FanOut([&](IAnalytic& sink) { sink.SendLevelFailedEvent(parameters); });
}

void OmnaraAnalyticsController::SendLevelCompletedEvent(const EventParameters& parameters) {
    GetPlayData().EndPlaying();
    FanOut([&](IAnalytic& sink) { sink.SendLevelCompletedEvent(parameters); });
}

void OmnaraAnalyticsController::SendCustomEvent(const std::string& eventName,
                                                const EventParameters& parameters) {
    FanOut([&](IAnalytic& sink) { sink.SendCustomEvent(eventName, parameters); });
}

void OmnaraAnalyticsController::OnWalletConnectedToPolygon(const std::string& walletAddress) {
    FanOut([&](IAnalytic& sink) { sink.SendWalletConnectedEvent(walletAddress); });
}

void OmnaraAnalyticsController::OnWalletDisconnected(const std::string& walletAddress) {
    FanOut([&](IAnalytic& sink) { sink.SendWalletDisconnectedEvent(walletAddress); });
}

}  // namespace omnara
