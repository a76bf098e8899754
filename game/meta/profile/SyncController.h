#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/records/SyncFlagEnum.h"
#include "game/records/SyncUserDataResponseDTO.h"
#include "plugins/VeltoLogController.h"

namespace quendle {

class NetworkController;
class UserController;

// Keeps the backend's copy of the player's progress current. The profile's accessors raise sync
// flags (kept in the profile, so they survive a restart); every 300 s of game time, when a sign-in
// token exists, no upload of the cycle is in flight, something is flagged and the device is
// online, the whole progress snapshot goes to "/app/syncUserData". A failure holds the cycle
// back for a delay that starts at 1 s and doubles with each failure in a row.
//
// A success clears only the flags that were not raised again after the oldest snapshot still in
// flight was taken: a part changed during an upload stays flagged, so its new value goes up with
// the next one. Screens may upload at once with SyncNow, beside the cycle; both share the one
// reply handler.
class SyncController final : public engine::Component {
public:
    static constexpr double SyncIntervalSeconds = 300.0;
    static constexpr float InitialWaitTime = 1.0f;

    SyncController();

    // Binds to the profile and starts the cycle; called once by the starter scene.
    void Init();
    // Nothing before Init; otherwise the flag joins the pending list (once) in the profile.
    void TriggerSyncFlag(SyncFlagEnum flag);
    bool IsUserFullySynced() const;
    // Uploads now; a callback given replaces the stored one of its kind, an empty one keeps it.
    // Each stored callback is answered once and then dropped.
    void SyncNow(std::function<void()> onSuccess = {}, std::function<void()> onFail = {});

    bool IsInitialized() const { return _initialized; }
    bool IsProcessing() const { return _isProcessing; }
    float WaitTime() const { return _waitTime; }
    // Uploads sent and not yet answered.
    int UploadsInFlight() const { return static_cast<int>(_inFlight.size()); }

private:
    engine::Routine UploadCycle();
    bool HasToken() const;
    bool HasPendingFlags() const;
    bool IsOnline() const;
    void OnSyncReply(const SyncUserDataResponseDTO& reply);
    void Fail();
    void StopBackOffs();
    void ClearFlagsUpTo(std::uint64_t snapshotMark);
    void AnswerCallbacks(bool success);

    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<NetworkController> _networkController;
    velto::VeltoLogController _logger;
    bool _initialized = false;
    bool _isProcessing = false;
    float _waitTime = InitialWaitTime;
    std::function<void()> _onSuccess;
    std::function<void()> _onFail;
    // Back-offs still running, by the order of the failures that started them.
    std::map<std::uint64_t, engine::RoutineHandle> _backOffs;
    std::uint64_t _backOffCount = 0;
    // Every raise counts; a flag remembers the count of its latest raise, a snapshot the count
    // at which it was taken.
    std::uint64_t _raiseCount = 0;
    std::map<SyncFlagEnum, std::uint64_t> _lastRaised;
    std::deque<std::uint64_t> _inFlight;
};

}  // namespace quendle
