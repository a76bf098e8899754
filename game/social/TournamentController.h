#pragma once

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/Event.h"
#include "game/records/TournamentDataDTO.h"
#include "game/records/TournamentPlayerDTO.h"
#include "game/records/TournamentReward.h"
#include "plugins/VeltoLogController.h"

namespace quendle {

class NetworkController;
class NotificationController;
class PopupController;
class RewardController;
class TimeController;
class UserController;
struct BaseResponseDTO;
struct GetTournamentResponseDTO;

// The brick tournament: the joined tournament lives in the profile, the bricks of each level are
// reported to the backend, and the final rank's reward is granted through the popup's claim.
//
// Bricks not yet acknowledged wait in the profile's BrickAmountDelta. Each request remembers how
// many of them it carried and a success takes exactly that many off; one progress update is in
// flight at a time (later bricks wait for its answer) and a data request carries only the bricks
// that no request in flight carries, so the backend counts every brick once.

class TournamentController : public engine::Component {
public:
    using DataDone = std::function<void(bool isSuccess, bool isTournamentActive,
                                        const std::vector<TournamentPlayerDTO>* standings)>;
    using Done = std::function<void(bool isSuccess)>;
    using ClaimHandler = std::function<void(const TournamentReward&)>;

    engine::Event<> TournamentJoined;
    engine::Event<> TournamentLeaved;

    TournamentController();
    void Start() override { ResolvePeers(); }

    virtual bool IsUserAvailableToJoinTournament() const { return AvailableToJoin(); }
    bool IsUserJoinedTournament() const;
    int GetRemainingTimestampToTournamentFinish() const;
    bool IsTournamentFinished() const;
    TournamentReward GetAppropriateTournamentReward(int rank) const;

    void GetTournamentData(DataDone onGetTournamentData);
    virtual void UpdateTournamentProgress(int brickAmountDelta, Done onUpdateTournamentProgress = nullptr) {
        CountProgress(brickAmountDelta, std::move(onUpdateTournamentProgress));
    }
    void ClaimTournamentReward(Done onClaimTournamentReward);

    void JoinTournament(TournamentDataDTO data);
    void LeaveTournament();

    void ShowTournamentPopup(ClaimHandler onClaim, std::function<void()> onClose, bool closeActivePopupFirst);
    // Stores the showing time and queues the popup with these actions as they are (the claim
    // action is the one that already grants).
    void QueueTournamentPopup(ClaimHandler claim, std::function<void()> onClose);

    // Whether a data or progress request is out, or a data request waits to leave.
    bool HasRequestsInFlight() const { return _progressInFlight || _dataInFlight || _dataRequestWaiting; }

    // Standings rows of an answer; a row that is not one is skipped with a log line.
    std::vector<TournamentPlayerDTO> ReadStandings(const GetTournamentResponseDTO& answer) const;

private:
    void ResolvePeers();
    bool AvailableToJoin() const;
    void CountProgress(int brickAmountDelta, Done onUpdateTournamentProgress);
    void SendTournamentData();
    void SendProgress();
    void OnGetTournamentDataRequestFinished(const GetTournamentResponseDTO& answer);
    void OnUpdateTournamentProgressRequestFinished(const BaseResponseDTO& answer);
    void OnClaimTournamentRewardRequestFinished(const BaseResponseDTO& answer);
    // Bricks of the profile that no request in flight carries.
    int UncarriedBricks() const;
    // Takes what an acknowledged request carried off the pending bricks, never below 0.
    void Acknowledge(int carried);
    void SetServerTime(int serverTimestamp);

    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<PopupController> _popupController;
    engine::ObjectRef<NetworkController> _networkController;
    engine::ObjectRef<TimeController> _timeController;
    engine::ObjectRef<RewardController> _rewardController;
    engine::ObjectRef<NotificationController> _notificationController;
    DataDone _onGetTournamentData;
    Done _onUpdateTournamentProgress;
    Done _onClaimTournamentReward;
    std::map<int, TournamentReward> _tournamentRewards;
    velto::VeltoLogController _logController{velto::VeltoLogLevels::Error, "TournamentController"};

    // The bricks each request in flight carried; none when no such request is out.
    std::optional<int> _progressInFlight;
    std::optional<int> _dataInFlight;
    // A data request asked for while one was out; it leaves when that one has been answered.
    bool _dataRequestWaiting = false;
};

}  // namespace quendle
