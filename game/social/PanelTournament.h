/*
 * Keeps what the tournament popup's body must remember between its asynchronous steps: the
 * controllers found in Start, its own copy of the standings, the player's rank and entry, and the
 * handles of the countdown and the scroll subscription. Scene parts are public references, set
 * from outside. The public methods serve the button, the scroll event and the list's places, while
 * the private ones form the path from sync to load to layout.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/records/TournamentPlayerDTO.h"
#include "game/records/TournamentReward.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace velto {
class VeltoVerticalScrollRectPoolController;
}

namespace quendle {

// Used here only through ObjectRef or by reference, so the declarations are enough; the source
// file includes the full types.
class NetworkController;
class PopupController;
class SyncController;
class TimeController;
class TournamentController;
class TournamentItem;
class TournamentPopup;
class UserController;

// The tournament popup's body: syncs the profile, loads the group (which joins a tournament) and
// shows either the running standings with a real-time countdown or the final rank with its
// reward and the claim button. The standings are a recycling list; a pinned copy of the player's
// row shows while the row itself lies below it.
class PanelTournament final : public engine::Component {
public:
    // Stands in when the player has no row in the standings. It is treated like a real rank: the
    // finished view prints "#50" and asks for the reward of rank 50.
    static constexpr int AbsentRank = 50;

    // Scene data.
    engine::ObjectRef<TournamentPopup> _tournamentPopup;
    engine::ObjectRef<velto::VeltoVerticalScrollRectPoolController> _scrollList;
    engine::ObjectRef<engine::GameObject> _tournamentDescParent;
    // This and the next one are opposites: an answer switches exactly one of them on.
    engine::ObjectRef<engine::GameObject> _activeTournamentDescParent;
    engine::ObjectRef<engine::GameObject> _inactiveTournamentDescParent;
    engine::ObjectRef<engine::GameObject> _headersParent;
    // Of this and the next two, the finished view switches on one, by the kind of reward.
    engine::ObjectRef<engine::GameObject> _goldRewardParent;
    engine::ObjectRef<engine::GameObject> _powerUpRewardParent;
    engine::ObjectRef<engine::GameObject> _noRewardParent;
    engine::ObjectRef<engine::Text> _tournamentTimerText;
    engine::ObjectRef<engine::Text> _tournamentRankText;
    engine::ObjectRef<engine::Text> _goldRewardText;
    engine::ObjectRef<engine::Text> _powerUpRewardText;
    engine::ObjectRef<engine::Text> _noRewardText;
    engine::ObjectRef<engine::Text> _claimRewardButtonText;
    // Stays hidden until the finished view has set the rank, the reward and the button's label.
    engine::ObjectRef<engine::GameObject> _claimRewardButton;
    // Its own height on screen is the line that the player's row is compared with.
    engine::ObjectRef<TournamentItem> _tempTournamentItem;
    engine::ObjectRef<engine::GameObject> _preloader;
    engine::ObjectRef<engine::GameObject> _warning;
    // The list's size in the running and in the finished view.
    engine::Vector2 _ongoingScrollSize{880.0f, 1000.0f};
    // 360 units less height than the running view, at the same width.
    engine::Vector2 _finishedScrollSize{880.0f, 640.0f};

    void Start() override;
    void OnDestroy() override;

    void OnClaimTournamentRewardButtonClicked();
    // Ignores the position, as the check reads the places themselves.
    void OnScrollValueChanged(engine::Vector2 position);
    void FillPlace(TournamentItem& item, int index) const;

    int UserTournamentRank() const { return _userTournamentRank; }
    // A default reward until a finished tournament has been laid out.
    const TournamentReward& EarnedTournamentReward() const { return _earnedTournamentReward; }
    const std::vector<TournamentPlayerDTO>& Standings() const { return _standings; }
    bool IsCountdownRunning() const;
    bool IsPopupClosed() const;

private:
    void ResetUI();
    void ShowPreLoader();
    void HidePreLoader();
    void SetWarningStatus(bool status);
    void GetTournamentData();
    void OnGetTournamentData(bool isSuccess, bool isTournamentActive,
                             const std::vector<TournamentPlayerDTO>* standings);
    int GetUserTournamentRank(const std::vector<TournamentPlayerDTO>& standings) const;
    void ArrangeAppropriateUI(bool isTournamentActive, const std::vector<TournamentPlayerDTO>& standings);
    // Returns whether the tournament has finished.
    bool UpdateTournamentBarUI();
    void StartCountdown();
    engine::Routine Countdown();
    void ArrangeTournamentRewardUI(int rank, const TournamentReward& reward);
    void InitializeTournament(const std::vector<TournamentPlayerDTO>& standings);
    void ClearTournamentRankingItems();
    void ResetScrollList();
    void InitializeTempTournamentItemIfNecessary();
    void SetScrollListSize(engine::Vector2 size);
    void OnSyncSuccess();
    void OnSyncFail();
    void OnClaimTournamentReward(bool success);
    TournamentReward RewardOf(int rank) const;
    bool IsMe(const TournamentPlayerDTO& row) const;

    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<TournamentController> _tournamentController;
    engine::ObjectRef<SyncController> _syncController;
    engine::ObjectRef<TimeController> _timeController;
    engine::ObjectRef<PopupController> _popupController;
    engine::ObjectRef<NetworkController> _networkController;
    // Optional; found on this same object in Start and used to block input while the preloader
    // shows.
    engine::ObjectRef<engine::CanvasGroup> _input;
    // Taken from the row's rank, whereas _userEntry is an index from 0, so the two are not
    // interchangeable.
    int _userTournamentRank = AbsentRank;
    // The player's entry in the standings, or −1.
    int _userEntry = -1;
    TournamentReward _earnedTournamentReward;
    // Emptied when the tournament finishes, which lets IsCountdownRunning report false.
    engine::RoutineHandle _countdown;
    // An own copy, because places are refilled from it after the answer's callback has returned.
    std::vector<TournamentPlayerDTO> _standings;
    int _placeCount = 0;
    engine::EventToken _scrollToken;
    // Says whether _scrollToken may be removed; cleared in OnDestroy.
    bool _scrollSubscribed = false;
};

}  // namespace quendle
