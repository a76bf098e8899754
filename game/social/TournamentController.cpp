#include "game/social/TournamentController.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/core/ControllerManager.h"
#include "game/core/PendingCalls.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/popups/TournamentPopupArgs.h"
#include "game/meta/profile/NetworkController.h"
#include "game/meta/profile/TimeController.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/quests/RewardController.h"
#include "game/records/GameConstants.h"
#include "game/records/GetTournamentResponseDTO.h"
#include "plugins/VeltoActionExtension.h"

namespace quendle {
namespace {

constexpr const char* LastShowTournamentPopupTime = "LastShowTournamentPopupTime";

std::string Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

TournamentController::TournamentController() {
    const PowerUpDTO empty{};
    _tournamentRewards.emplace(1, TournamentReward(1000, empty));
    _tournamentRewards.emplace(2, TournamentReward(500, empty));
    _tournamentRewards.emplace(3, TournamentReward(250, empty));
    for (int rank = 4; rank <= 10; ++rank) {
        _tournamentRewards.emplace(rank, TournamentReward(0, PowerUpDTO(PowerUpTypes::Thunder, 1)));
    }
}

void TournamentController::ResolvePeers() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _popupController = locator->PopupController;
        _networkController = locator->NetworkController;
        _timeController = locator->TimeController;
        _rewardController = locator->RewardController;
        _notificationController = locator->NotificationController;
    }
}

bool TournamentController::AvailableToJoin() const {
    const UserController* user = _userController.Get();
    return user != nullptr && user->GetUserLevel() >= GameConstants::TOKEN_TOURNAMENT_MIN_JOIN_LEVEL;
}

bool TournamentController::IsUserJoinedTournament() const {
    const UserController* user = _userController.Get();
    if (user != nullptr) {
        const auto& data = user->GetTournamentData();
        if (data && !data->tournamentBaseId.empty() && !data->tournamentGroupId.empty()) {
            return true;
        }
    }
    _logController.Log(velto::VeltoLogLevels::Warning, "Not Joined Tournament Yet!");
    return false;
}

int TournamentController::GetRemainingTimestampToTournamentFinish() const {
    const UserController* user = _userController.Get();
    const TimeController* time = _timeController.Get();
    if (user == nullptr || time == nullptr || !user->GetTournamentData()) {
        return 0;
    }
    // 64-bit, so an end far from the server time cannot wrap into a positive remainder.
    const long long remaining = static_cast<long long>(user->GetTournamentData()->endTimestamp) -
                                static_cast<long long>(time->GetServerUTCTimestamp());
    return static_cast<int>(std::clamp<long long>(remaining, 0, 0x7fffffffLL));
}

bool TournamentController::IsTournamentFinished() const {
    return IsUserJoinedTournament() && GetRemainingTimestampToTournamentFinish() == 0;
}

TournamentReward TournamentController::GetAppropriateTournamentReward(int rank) const {
    auto found = _tournamentRewards.find(rank);
    return found != _tournamentRewards.end() ? found->second : TournamentReward();
}

// --- Tournament data ---------------------------------------------------------------------------

void TournamentController::GetTournamentData(DataDone onGetTournamentData) {
    _onGetTournamentData = std::move(onGetTournamentData);
    if (_dataInFlight) {
        _dataRequestWaiting = true;
        return;
    }
    SendTournamentData();
}

void TournamentController::SendTournamentData() {
    NetworkController* network = _networkController.Get();
    if (network == nullptr || _userController.Get() == nullptr) {
        return;
    }
    const int carried = UncarriedBricks();
    _dataInFlight = carried;
    network->GetTournamentDataRequest(carried, [self = engine::ObjectRef<TournamentController>(this)](
                                                   const GetTournamentResponseDTO& answer) {
        if (TournamentController* owner = self.Get()) {
            owner->OnGetTournamentDataRequestFinished(answer);
        }
    });
}

void TournamentController::OnGetTournamentDataRequestFinished(const GetTournamentResponseDTO& answer) {
    _logController.Log(
        "OnGetTournamentDataRequestFinished Code -> " + std::to_string(answer.serverReturnCode) +
        " - IsJoined -> " + Flag(answer.isJoinedToTournament) + " - IsFinished -> " +
        Flag(answer.isTournamentFinished) + " - Server Time -> " + std::to_string(answer.serverTimestamp));
    const int carried = _dataInFlight.value_or(0);
    _dataInFlight.reset();
    const DataDone done = _onGetTournamentData;
    if (answer.serverReturnCode != 0) {
        velto::VeltoActionExtension::SafeInvoke(
            done, false, false, static_cast<const std::vector<TournamentPlayerDTO>*>(nullptr));
    } else {
        SetServerTime(answer.serverTimestamp);
        Acknowledge(carried);
        const TournamentDataDTO assigned = answer.tournamentData.value_or(TournamentDataDTO{});
        bool active = true;
        if (answer.isJoinedToTournament) {
            JoinTournament(assigned);
        } else {
            active = !answer.isTournamentFinished;
            if (!IsUserJoinedTournament()) {
                JoinTournament(assigned);
            }
        }
        const std::vector<TournamentPlayerDTO> standings = ReadStandings(answer);
        velto::VeltoActionExtension::SafeInvoke(done, true, active, &standings);
    }
    if (_dataRequestWaiting) {
        _dataRequestWaiting = false;
        SendTournamentData();
    }
}

std::vector<TournamentPlayerDTO> TournamentController::ReadStandings(
    const GetTournamentResponseDTO& answer) const {
    std::vector<TournamentPlayerDTO> rows;
    rows.reserve(answer.tournament.size());
    for (const engine::JsonValue& value : answer.tournament) {
        auto row = engine::RecordJson::FromValue<TournamentPlayerDTO>(value);
        if (!row) {
            engine::Log::Warning("TournamentController: skipping a standings row that does not read: " +
                                 row.Error());
            continue;
        }
        rows.push_back(std::move(*row));
    }
    return rows;
}

// --- Progress ----------------------------------------------------------------------------------

void TournamentController::CountProgress(int brickAmountDelta, Done onUpdateTournamentProgress) {
    UserController* user = _userController.Get();
    if (user == nullptr || !IsUserJoinedTournament()) {
        velto::VeltoActionExtension::SafeInvoke(onUpdateTournamentProgress, false);
        return;
    }
    _onUpdateTournamentProgress = std::move(onUpdateTournamentProgress);
    user->AddTournamentBrickAmount(brickAmountDelta);
    user->AddBrickAmountDelta(brickAmountDelta);
    if (!_progressInFlight) {
        SendProgress();
    }
}

void TournamentController::SendProgress() {
    NetworkController* network = _networkController.Get();
    if (network == nullptr) {
        return;
    }
    const int carried = UncarriedBricks();
    _progressInFlight = carried;
    network->UpdateTournamentProgressRequest(
        carried, [self = engine::ObjectRef<TournamentController>(this)](const BaseResponseDTO& answer) {
            if (TournamentController* owner = self.Get()) {
                owner->OnUpdateTournamentProgressRequestFinished(answer);
            }
        });
}

void TournamentController::OnUpdateTournamentProgressRequestFinished(const BaseResponseDTO& answer) {
    _logController.Log("OnUpdateTournamentProgressRequestFinished Code -> " +
                       std::to_string(answer.serverReturnCode));
    const int carried = _progressInFlight.value_or(0);
    _progressInFlight.reset();
    const Done done = _onUpdateTournamentProgress;
    if (answer.serverReturnCode != 0) {
        velto::VeltoActionExtension::SafeInvoke(done, false);
        return;
    }
    SetServerTime(answer.serverTimestamp);
    Acknowledge(carried);
    velto::VeltoActionExtension::SafeInvoke(done, true);
    // Bricks of later levels waited for this answer.
    if (UncarriedBricks() > 0 && IsUserJoinedTournament()) {
        SendProgress();
    }
}

// --- Claim -------------------------------------------------------------------------------------

void TournamentController::ClaimTournamentReward(Done onClaimTournamentReward) {
    NetworkController* network = _networkController.Get();
    if (network == nullptr || !IsUserJoinedTournament()) {
        velto::VeltoActionExtension::SafeInvoke(onClaimTournamentReward, false);
        return;
    }
    _onClaimTournamentReward = std::move(onClaimTournamentReward);
    network->ClaimTournamentRewardRequest(
        [self = engine::ObjectRef<TournamentController>(this)](const BaseResponseDTO& answer) {
            if (TournamentController* owner = self.Get()) {
                owner->OnClaimTournamentRewardRequestFinished(answer);
            }
        });
}

void TournamentController::OnClaimTournamentRewardRequestFinished(const BaseResponseDTO& answer) {
    _logController.Log("OnClaimTournamentRewardRequestFinished Code -> " +
                       std::to_string(answer.serverReturnCode));
    const Done done = _onClaimTournamentReward;
    if (answer.serverReturnCode != 0) {
        velto::VeltoActionExtension::SafeInvoke(done, false);
        return;
    }
    SetServerTime(answer.serverTimestamp);
    // The claim ends the tournament that the pending bricks belong to.
    if (UserController* user = _userController.Get()) {
        user->SetBrickAmountDelta(0);
    }
    LeaveTournament();
    velto::VeltoActionExtension::SafeInvoke(done, true);
}

// --- Joining -----------------------------------------------------------------------------------

void TournamentController::JoinTournament(TournamentDataDTO data) {
    if (UserController* user = _userController.Get()) {
        user->SetTournamentData(std::move(data));
    }
    TournamentJoined.Invoke();
}

void TournamentController::LeaveTournament() {
    if (UserController* user = _userController.Get()) {
        user->SetDefaultTournamentData();
    }
    TournamentLeaved.Invoke();
}

// --- Popup -------------------------------------------------------------------------------------

void TournamentController::QueueTournamentPopup(ClaimHandler claim, std::function<void()> onClose) {
    if (const TimeController* time = _timeController.Get()) {
        engine::Preferences::Current().SetInt(LastShowTournamentPopupTime, time->GetClientUTCTimestamp());
    }
    if (PopupController* popups = _popupController.Get()) {
        popups->ShowTournamentPopup(
            std::make_shared<TournamentPopupArgs>(std::move(claim), nullptr, std::move(onClose)));
    }
}

void TournamentController::ShowTournamentPopup(ClaimHandler onClaim, std::function<void()> onClose,
                                               bool closeActivePopupFirst) {
    auto claim = [self = engine::ObjectRef<TournamentController>(this),
                  onClaim = std::move(onClaim)](const TournamentReward& reward) {
        velto::VeltoActionExtension::SafeInvoke(onClaim, reward);
        TournamentController* owner = self.Get();
        if (RewardController* rewards = owner != nullptr ? owner->_rewardController.Get() : nullptr) {
            rewards->ClaimTournamentReward(reward);
        } else {
            SkipAbsentControllerCall("TournamentController", "RewardController.ClaimTournamentReward");
        }
    };
    auto show = [self = engine::ObjectRef<TournamentController>(this), claim = std::move(claim),
                 onClose = std::move(onClose)] {
        if (TournamentController* owner = self.Get()) {
            owner->QueueTournamentPopup(claim, onClose);
        }
    };
    PopupController* popups = _popupController.Get();
    if (closeActivePopupFirst && popups != nullptr) {
        popups->CloseActivePopup(false, std::move(show));
    } else {
        show();
    }
}

// --- Bricks and time ---------------------------------------------------------------------------

int TournamentController::UncarriedBricks() const {
    const UserController* user = _userController.Get();
    const int pending = user != nullptr ? user->GetBrickAmountDelta() : 0;
    return std::max(0, pending - _progressInFlight.value_or(0) - _dataInFlight.value_or(0));
}

void TournamentController::Acknowledge(int carried) {
    if (UserController* user = _userController.Get()) {
        user->SetBrickAmountDelta(std::max(0, user->GetBrickAmountDelta() - carried));
    }
}

void TournamentController::SetServerTime(int serverTimestamp) {
    if (TimeController* time = _timeController.Get()) {
        time->SetServerTimestamp(serverTimestamp);
    }
}

}  // namespace quendle
