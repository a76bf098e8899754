/*
 * Sends the player's progress to the backend and clears the sync flags an upload carried.
 * TriggerSyncFlag numbers each raise, SyncNow stores the current number as the mark of its
 * snapshot, and OnSyncReply compares the two to decide which flags may go. The cycle marks itself
 * busy before uploading and is released either by a success or by the back-off that Fail starts.
 * Callbacks, back-offs and the busy state are shared by the cycle's uploads and those of other
 * callers. Init must run first, since it binds the profile and network.
 */
#include "game/meta/profile/SyncController.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/routine/Waits.h"
#include "game/core/ControllerManager.h"
#include "game/meta/profile/NetworkController.h"
#include "game/meta/profile/UserController.h"
#include "game/records/ReturnCodes.h"
#include "plugins/VeltoCoroutineController.h"

namespace quendle {

SyncController::SyncController() : _logger(velto::VeltoLogLevels::Log, "SyncController") {}

// A second call would start a second cycle beside the first. Without a locator the references stay
// empty and the cycle waits at its token check.
void SyncController::Init() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _networkController = locator->NetworkController;
    }
    _initialized = true;
    StartRoutine(UploadCycle());
}

void SyncController::TriggerSyncFlag(SyncFlagEnum flag) {
    UserController* user = _userController.Get();
    if (!_initialized || user == nullptr) {
        return;
    }
    // Counted even when the flag is already pending. If gold is raised as 4, uploaded with mark 4
    // and raised again as 5, only the new number keeps it flagged when the reply comes.
    _lastRaised[flag] = ++_raiseCount;
    std::vector<SyncFlagEnum> flags = user->GetSyncFlagEnumList();
    if (std::find(flags.begin(), flags.end(), flag) == flags.end()) {
        flags.push_back(flag);
        user->SetSyncFlagEnumList(std::move(flags));
    }
}

bool SyncController::HasToken() const {
    const UserController* user = _userController.Get();
    return user != nullptr && !user->Token().empty();
}

bool SyncController::HasPendingFlags() const {
    const UserController* user = _userController.Get();
    return user != nullptr && !user->GetSyncFlagEnumList().empty();
}

bool SyncController::IsOnline() const {
    const NetworkController* network = _networkController.Get();
    return network != nullptr && network->IsNetworkConnected();
}

// A direct SyncNow does not count as processing by itself; only the cycle sets _isProcessing.
bool SyncController::IsUserFullySynced() const {
    return !HasPendingFlags() && !_isProcessing;
}

// Each condition is awaited in turn and not checked again later, so a token lost while waiting for
// the network is caught by SyncNow. The interval runs alongside a back-off: short delays end
// within it, while the tenth failure in a row, at 512 s, outlasts it.
engine::Routine SyncController::UploadCycle() {
    while (true) {
        co_await engine::WaitForSeconds(SyncIntervalSeconds);
        co_await engine::WaitWhile([this] { return !HasToken(); });
        co_await engine::WaitWhile([this] { return _isProcessing; });
        co_await engine::WaitWhile([this] { return !HasPendingFlags(); });
        co_await engine::WaitWhile([this] { return !IsOnline(); });
        // Set before the call, so that a release made inside SyncNow could not be overwritten
        // afterwards.
        _isProcessing = true;
        SyncNow();
    }
}

void SyncController::SyncNow(std::function<void()> onSuccess, std::function<void()> onFail) {
    if (onSuccess) {
        _onSuccess = std::move(onSuccess);
    }
    if (onFail) {
        _onFail = std::move(onFail);
    }
    UserController* user = _userController.Get();
    NetworkController* network = _networkController.Get();
    // Nothing was sent on this path, so no mark is stored; _inFlight must hold one entry per
    // request sent.
    if (user == nullptr || network == nullptr || user->Token().empty()) {
        _logger.Log("SyncUserData no token!");
        Fail();
        AnswerCallbacks(false);
        return;
    }
    const User& profile = user->CurrentUser();
    _inFlight.push_back(_raiseCount);
    // The reply may come after this component is gone, so the lambda looks it up again instead of
    // using a raw pointer.
    engine::ObjectRef<SyncController> self(this);
    network->SyncUserDataRequest(profile.NickName, user->GetCountryCode(), profile.Level, profile.HighScore,
                                 profile.Gold, static_cast<int>(profile.LaserRushTier),
                                 profile.FullLifeTimestamp, profile.InfiniteLifeTimestamp,
                                 profile.TrackerType, profile.ReachLevelQuest, profile.DestroyBricksQuest,
                                 profile.PowerUpList, [self](const SyncUserDataResponseDTO& reply) {
                                     if (SyncController* controller = self.Get()) {
                                         controller->OnSyncReply(reply);
                                     }
                                 });
}

void SyncController::OnSyncReply(const SyncUserDataResponseDTO& reply) {
    // Replies of overlapping uploads cannot be told apart and may come back in any order. A
    // success is taken as the oldest upload's, clearing only what every upload in flight carried;
    // a failure is taken as the newest's, so the older snapshots stay for the successes to come.
    const bool success = reply.serverReturnCode == static_cast<int>(ReturnCodes::OK);
    // If no mark is stored, the current count stands in, and a success then clears every flag.
    std::uint64_t snapshotMark = _raiseCount;
    if (!_inFlight.empty()) {
        snapshotMark = success ? _inFlight.front() : _inFlight.back();
        if (success) {
            _inFlight.pop_front();
        } else {
            _inFlight.pop_back();
        }
    }
    if (success) {
        _logger.Log("SyncUserData success!");
        ClearFlagsUpTo(snapshotMark);
        // State is settled before the callbacks run, so they see the result of this upload and may
        // start another.
        _isProcessing = false;
        _waitTime = InitialWaitTime;
        StopBackOffs();
        AnswerCallbacks(true);
        return;
    }
    Fail();
    AnswerCallbacks(false);
}

void SyncController::ClearFlagsUpTo(std::uint64_t snapshotMark) {
    UserController* user = _userController.Get();
    if (user == nullptr) {
        return;
    }
    std::vector<SyncFlagEnum> flags = user->GetSyncFlagEnumList();
    std::erase_if(flags, [this, snapshotMark](SyncFlagEnum flag) {
        const auto raised = _lastRaised.find(flag);
        // A flag loaded from an earlier run has no raise number here and is cleared as carried.
        // With mark 4, a flag last raised as 4 goes and one raised as 5 stays.
        return raised == _lastRaised.end() || raised->second <= snapshotMark;
    });
    user->SetSyncFlagEnumList(std::move(flags));
}

// The delay doubles when a back-off runs out, not when it starts, so two failures close together
// both wait 1 s and leave the next delay at 4 s.
void SyncController::Fail() {
    _logger.Log("SyncUserData fail!");
    engine::ObjectRef<SyncController> self(this);
    const std::uint64_t id = ++_backOffCount;
    _backOffs[id] = velto::VeltoCoroutineController::DoAfterGivenTime(_waitTime, [self, id] {
        if (SyncController* controller = self.Get()) {
            controller->_isProcessing = false;
            controller->_waitTime *= 2.0f;
            controller->_backOffs.erase(id);
        }
    });
}

void SyncController::StopBackOffs() {
    // A success resets the back-off to 1 s; one still running from an earlier failure (a screen's
    // upload may fail beside the cycle's) would double it again when it ran out.
    for (auto& [id, backOff] : _backOffs) {
        velto::VeltoCoroutineController::StopChildCoroutine(backOff);
    }
    _backOffs.clear();
}

// Both callbacks are taken out before one is called, so an answer that calls SyncNow can store new
// ones without losing them. The one for the other outcome is dropped too.
void SyncController::AnswerCallbacks(bool success) {
    std::function<void()> onSuccess = std::exchange(_onSuccess, nullptr);
    std::function<void()> onFail = std::exchange(_onFail, nullptr);
    const std::function<void()>& answer = success ? onSuccess : onFail;
    if (answer) {
        answer();
    }
}

}  // namespace quendle
