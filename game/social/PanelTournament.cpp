/*
 * Drives the tournament popup's body through a chain of answers: Start asks for a profile sync,
 * its success asks for the standings, and their arrival picks the running or the finished layout
 * and fills the list. The sync and standings callbacks do nothing once the popup is closed, since
 * an answer can come late. _standings, _userEntry and _placeCount describe one filled list and are
 * reset together; FillPlace and the pinned row's check read them on later scrolling. The running
 * layout keeps a timer routine going, while the finished one waits for the claim button.
 */
#include "game/social/PanelTournament.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/ControllerManager.h"
#include "game/meta/popups/MessagePopupArgs.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/profile/NetworkController.h"
#include "game/meta/profile/SyncController.h"
#include "game/meta/profile/TimeController.h"
#include "game/meta/profile/UserController.h"
#include "game/social/SocialList.h"
#include "game/social/SyncFirst.h"
#include "game/social/TournamentController.h"
#include "game/social/TournamentItem.h"
#include "game/social/TournamentPopup.h"
#include "plugins/VeltoVerticalScrollRectPoolController.h"

namespace quendle {
namespace {

// A reference that resolves to nothing is skipped, so callers can switch scene parts without
// checking each one.
void SetActive(const engine::ObjectRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(active);
    }
}

void SetText(const engine::ObjectRef<engine::Text>& text, std::string value) {
    if (engine::Text* label = text.Get()) {
        label->SetText(std::move(value));
    }
}

float WorldY(const engine::Component& component) {
    return component.GetGameObject().GetTransform().Position().y;
}

}  // namespace

void PanelTournament::Start() {
    // Without a locator the references stay empty. The later steps check them and fall back, for
    // instance to the warning or to a default reward.
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _tournamentController = locator->TournamentController;
        _syncController = locator->SyncController;
        _timeController = locator->TimeController;
        _popupController = locator->PopupController;
        _networkController = locator->NetworkController;
    }
    // Set before the scroll subscription: a scroll event that comes before the standings then
    // finds no player entry and leaves the pinned row alone.
    _userEntry = -1;
    _input = GetGameObject().GetComponent<engine::CanvasGroup>();
    if (velto::VeltoVerticalScrollRectPoolController* list = _scrollList.Get()) {
        if (engine::ScrollRect* scroll = list->_scrollRect.Get()) {
            _scrollToken = scroll->OnValueChanged().Add(this, &PanelTournament::OnScrollValueChanged);
            _scrollSubscribed = true;
        }
    }
    // The reset also switches the preloader off, so it has to run before ShowPreLoader.
    ResetUI();
    ShowPreLoader();
    // Comes last so that a sync answering at once finds the preloader already on and can hide it
    // again.
    SyncFirst(_syncController.Get(), *this, &PanelTournament::OnSyncSuccess, &PanelTournament::OnSyncFail);
}

void PanelTournament::OnDestroy() {
    velto::VeltoVerticalScrollRectPoolController* list = _scrollList.Get();
    // The flag tells whether _scrollToken came from a real subscription; without a list or scroll
    // rect in Start there is nothing to remove.
    if (engine::ScrollRect* scroll = list != nullptr ? list->_scrollRect.Get() : nullptr;
        scroll != nullptr && _scrollSubscribed) {
        scroll->OnValueChanged().Remove(_scrollToken);
    }
    _scrollSubscribed = false;
}

bool PanelTournament::IsPopupClosed() const {
    // Also true when only a parent object has been switched off, not just this one.
    return !GetGameObject().ActiveInHierarchy();
}

void PanelTournament::ResetUI() {
    for (const auto* group :
         {&_tournamentDescParent, &_activeTournamentDescParent, &_inactiveTournamentDescParent,
          &_headersParent, &_goldRewardParent, &_powerUpRewardParent, &_noRewardParent, &_preloader,
          &_warning, &_claimRewardButton}) {
        SetActive(*group, false);
    }
    // Handled apart from the loop because this reference is to a component and not to a game
    // object.
    if (TournamentItem* pinned = _tempTournamentItem.Get()) {
        pinned->GetGameObject().SetActive(false);
    }
}

void PanelTournament::ShowPreLoader() {
    SetActive(_preloader, true);
    // Input goes off together with the preloader, so a button can't be pressed again while an
    // answer is pending.
    if (engine::CanvasGroup* input = _input.Get()) {
        input->SetInteractable(false);
    }
}

void PanelTournament::HidePreLoader() {
    SetActive(_preloader, false);
    if (engine::CanvasGroup* input = _input.Get()) {
        input->SetInteractable(true);
    }
}

void PanelTournament::SetWarningStatus(bool status) {
    SetActive(_warning, status);
    // The close button follows the warning, so a failed load leaves the player a way out. After a
    // good load ArrangeAppropriateUI sets the button again for its layout.
    if (TournamentPopup* popup = _tournamentPopup.Get()) {
        popup->SetCloseButtonStatus(status);
    }
}

void PanelTournament::OnSyncSuccess() {
    if (!IsPopupClosed()) {
        GetTournamentData();
    }
}

void PanelTournament::OnSyncFail() {
    if (!IsPopupClosed()) {
        HidePreLoader();
        SetWarningStatus(true);
    }
}

void PanelTournament::GetTournamentData() {
    TournamentController* tournaments = _tournamentController.Get();
    if (tournaments == nullptr) {
        // A missing controller is reported as a failed answer, which hides the preloader and shows
        // the warning by the usual path.
        OnGetTournamentData(false, false, nullptr);
        return;
    }
    // The callback holds a reference it can test instead of a bare this, because the panel may be
    // destroyed before the answer comes.
    engine::ObjectRef<PanelTournament> self(this);
    tournaments->GetTournamentData(
        [self](bool isSuccess, bool isTournamentActive, const std::vector<TournamentPlayerDTO>* standings) {
            if (self) {
                self->OnGetTournamentData(isSuccess, isTournamentActive, standings);
            }
        });
}

void PanelTournament::OnGetTournamentData(bool isSuccess, bool isTournamentActive,
                                          const std::vector<TournamentPlayerDTO>* standings) {
    if (IsPopupClosed()) {
        return;
    }
    HidePreLoader();
    if (!isSuccess) {
        SetWarningStatus(true);
        return;
    }
    SetWarningStatus(false);
    // A local copy, with null turned into an empty list. A successful answer without standings
    // thus shows no rows and gives the player AbsentRank.
    const std::vector<TournamentPlayerDTO> rows =
        standings != nullptr ? *standings : std::vector<TournamentPlayerDTO>{};
    // Has to precede the layout, which reads the stored rank to work out the finished tournament's
    // reward.
    _userTournamentRank = GetUserTournamentRank(rows);
    ArrangeAppropriateUI(isTournamentActive, rows);
}

bool PanelTournament::IsMe(const TournamentPlayerDTO& row) const {
    const UserController* user = _userController.Get();
    return user != nullptr && row.userId == user->GetUserId();
}

// Returns the rank written in the player's row, not the row's position in the list.
int PanelTournament::GetUserTournamentRank(const std::vector<TournamentPlayerDTO>& standings) const {
    for (const TournamentPlayerDTO& row : standings) {
        if (IsMe(row)) {
            return row.rank;
        }
    }
    return AbsentRank;
}

TournamentReward PanelTournament::RewardOf(int rank) const {
    const TournamentController* tournaments = _tournamentController.Get();
    return tournaments != nullptr ? tournaments->GetAppropriateTournamentReward(rank) : TournamentReward();
}

void PanelTournament::ArrangeAppropriateUI(bool isTournamentActive,
                                           const std::vector<TournamentPlayerDTO>& standings) {
    TournamentPopup* popup = _tournamentPopup.Get();
    SetActive(_activeTournamentDescParent, isTournamentActive);
    SetActive(_inactiveTournamentDescParent, !isTournamentActive);
    SetActive(_tournamentDescParent, true);
    SetActive(_headersParent, true);
    if (isTournamentActive) {
        if (popup != nullptr) {
            popup->SetTournamentPopupState(TournamentPopupStates::OnGoingTournament);
            popup->SetCloseButtonStatus(true);
        }
        SetScrollListSize(_ongoingScrollSize);
        // Writes the text once right away, because the routine started next waits before its first
        // update.
        UpdateTournamentBarUI();
        StartCountdown();
    } else {
        if (popup != nullptr) {
            popup->SetTournamentPopupState(TournamentPopupStates::FinishedTournament);
            // The player leaves a finished tournament through the claim button.
            popup->SetCloseButtonStatus(false);
        }
        SetScrollListSize(_finishedScrollSize);
        // Kept in a field because the popup needs the same reward later, when the claim has
        // succeeded.
        _earnedTournamentReward = RewardOf(_userTournamentRank);
        ArrangeTournamentRewardUI(_userTournamentRank, _earnedTournamentReward);
    }
    // Runs after both branches, so the list already has its size and its view is on when the rows
    // are filled in.
    InitializeTournament(standings);
}

void PanelTournament::SetScrollListSize(engine::Vector2 size) {
    velto::VeltoVerticalScrollRectPoolController* list = _scrollList.Get();
    if (list == nullptr) {
        return;
    }
    if (auto* rect = list->GetGameObject().GetComponent<engine::RectTransform>()) {
        rect->SetSizeDelta(size);
    }
    if (engine::GameObject* view = SocialList::ScrollView(*list)) {
        view->SetActive(true);
    }
}

bool PanelTournament::UpdateTournamentBarUI() {
    const TournamentController* tournaments = _tournamentController.Get();
    if (tournaments == nullptr) {
        // True means "stop ticking" to the countdown, which has nothing to measure without the
        // controller.
        return true;
    }
    // Written before the finish check, so the last tick still updates the text.
    SetText(_tournamentTimerText, TimeController::GetPrettyTimeTextAlternate(
                                      tournaments->GetRemainingTimestampToTournamentFinish(), true));
    if (tournaments->IsTournamentFinished()) {
        // The running layout stays until the popup is opened again.
        StopRoutine(_countdown);
        _countdown = {};
        return true;
    }
    return false;
}

bool PanelTournament::IsCountdownRunning() const {
    // Both checks are needed: the handle is empty before the first start and after a finish, and a
    // handle that is still set may belong to a routine that has ended.
    return _countdown.IsValid() && IsRoutineRunning(_countdown);
}

void PanelTournament::StartCountdown() {
    // Keeps a second call from starting another routine that would write the same text.
    if (!IsCountdownRunning()) {
        _countdown = StartRoutine(Countdown());
    }
}

engine::Routine PanelTournament::Countdown() {
    // Ticks on the real clock's whole seconds, so the text changes with the device's clock.
    const double now = engine::Time::RealtimeSinceStartup();
    co_await engine::WaitForSecondsRealtime(now - std::floor(now));
    while (true) {
        if (UpdateTournamentBarUI()) {
            co_return;
        }
        // Waits in real time, so a changed game time scale doesn't slow the timer.
        co_await engine::WaitForSecondsRealtime(1.0);
    }
}

void PanelTournament::ArrangeTournamentRewardUI(int rank, const TournamentReward& reward) {
    SetText(_tournamentRankText, "#" + std::to_string(rank));
    // Gold comes first and just one reward part is switched on: a reward with 100 gold and 2
    // power-ups shows only the 100. With neither, the button reads "next" instead of "claim".
    if (reward.GoldRewardAmount > 0) {
        SetActive(_goldRewardParent, true);
        SetText(_goldRewardText, std::to_string(reward.GoldRewardAmount));
        SetText(_claimRewardButtonText, "claim");
    } else if (reward.PowerUpReward && reward.PowerUpReward->powerUpAmount > 0) {
        SetActive(_powerUpRewardParent, true);
        SetText(_powerUpRewardText, std::to_string(reward.PowerUpReward->powerUpAmount));
        SetText(_claimRewardButtonText, "claim");
    } else {
        SetActive(_noRewardParent, true);
        SetText(_claimRewardButtonText, "next");
    }
    SetActive(_claimRewardButton, true);
}

void PanelTournament::InitializeTournament(const std::vector<TournamentPlayerDTO>& standings) {
    // Empties _standings before the copy below, so the argument must not refer to _standings
    // itself.
    ClearTournamentRankingItems();
    _standings = standings;
    UserController* user = _userController.Get();
    for (std::size_t i = 0; i < _standings.size(); ++i) {
        const TournamentPlayerDTO& row = _standings[i];
        if (!IsMe(row)) {
            continue;
        }
        _userEntry = static_cast<int>(i);
        if (TournamentItem* pinned = _tempTournamentItem.Get()) {
            // A matching row implies that the user controller exists, see IsMe, so user needs no
            // check here. The name comes from the profile, not from the row.
            pinned->Init(row.rank, user->GetNickname(), row.countryCode, row.brickAmount, true,
                         RewardOf(row.rank));
        }
        user->SetTournamentBrickAmount(row.brickAmount);
        // The entry just before the player's counts as the one above; −1 means there is none. With
        // brick amounts 90, 70, 40 and the player second, 70 is stored as their own and 90 as the
        // one above.
        user->SetTournamentAboveUserBrickAmount(i > 0 ? _standings[i - 1].brickAmount : -1);
    }
    // The order matters: filling needs _standings, and the pinned row's check needs the filled
    // places.
    ResetScrollList();
    InitializeTempTournamentItemIfNecessary();
}

void PanelTournament::FillPlace(TournamentItem& item, int index) const {
    const int entry = SocialList::EntryOfPlace(_placeCount, static_cast<int>(_standings.size()), index);
    // A negative entry means that this place has no row to show.
    if (entry < 0) {
        item.ShowNothing();
        return;
    }
    const TournamentPlayerDTO& row = _standings[static_cast<std::size_t>(entry)];
    const bool isMe = IsMe(row);
    // Recycled places change rows, so the entry is written on each fill; the pinned row's check
    // compares it with _userEntry.
    item.Entry = entry;
    item.Init(row.rank, isMe ? _userController->GetNickname() : row.nickname, row.countryCode,
              row.brickAmount, isMe, RewardOf(row.rank));
}

void PanelTournament::ClearTournamentRankingItems() {
    if (velto::VeltoVerticalScrollRectPoolController* list = _scrollList.Get()) {
        list->Clear();
    }
    _standings.clear();
    _userEntry = -1;
    _placeCount = 0;
}

void PanelTournament::ResetScrollList() {
    if (velto::VeltoVerticalScrollRectPoolController* list = _scrollList.Get()) {
        // Works with the row count and _placeCount, the same two values that FillPlace passes to
        // EntryOfPlace.
        SocialList::Fill(*list, static_cast<int>(_standings.size()), _placeCount);
    }
}

void PanelTournament::OnScrollValueChanged(engine::Vector2) {
    InitializeTempTournamentItemIfNecessary();
}

void PanelTournament::InitializeTempTournamentItemIfNecessary() {
    TournamentItem* pinned = _tempTournamentItem.Get();
    velto::VeltoVerticalScrollRectPoolController* list = _scrollList.Get();
    // A player without a row in the standings gets no pinned copy; it stays hidden as ResetUI left
    // it.
    if (pinned == nullptr || list == nullptr || _userEntry < 0) {
        return;
    }
    // The player's row may have no place now: it then lies below the places made exactly when
    // every row they show comes before it.
    bool below = true;
    // With the player at entry 12, places showing 0 to 8 leave the flag true and the copy appears,
    // while places showing 20 to 28 turn it false. If entry 12 itself has a place, heights decide.
    for (const auto& place : list->Items()) {
        const engine::RectTransform* rect = place.Get();
        const auto* item = rect != nullptr ? rect->GetComponent<TournamentItem>() : nullptr;
        // A place that shows no row is passed over, so its leftover entry can't affect the result.
        if (item == nullptr || !item->ShowsRow()) {
            continue;
        }
        if (item->Entry == _userEntry) {
            // Replaces whatever the earlier places suggested. At equal height the row doesn't
            // count as below, so the copy hides.
            below = WorldY(*item) < WorldY(*pinned);
            break;
        }
        below = below && item->Entry < _userEntry;
    }
    pinned->GetGameObject().SetActive(below);
}

void PanelTournament::OnClaimTournamentRewardButtonClicked() {
    // Locks the input before the request, so one press sends one claim.
    ShowPreLoader();
    const NetworkController* network = _networkController.Get();
    TournamentController* tournaments = _tournamentController.Get();
    if (network != nullptr && network->IsNetworkConnected() && tournaments != nullptr) {
        engine::ObjectRef<PanelTournament> self(this);
        tournaments->ClaimTournamentReward([self](bool success) {
            if (self) {
                self->OnClaimTournamentReward(success);
            }
        });
        return;
    }
    TournamentPopup* popup = _tournamentPopup.Get();
    if (popup == nullptr) {
        return;
    }
    // Captures the popup controller itself and not this panel, since the message is shown from the
    // callback passed to the close call.
    popup->CloseTournamentPopup(false, [popups = _popupController] {
        if (PopupController* controller = popups.Get()) {
            controller->ShowMessagePopup(std::make_shared<MessagePopupArgs>("No Internet!"));
        }
    });
}

void PanelTournament::OnClaimTournamentReward(bool success) {
    if (!success) {
        // Gives the input back so that the player can press the button again. After a success the
        // preloader stays on and the popup takes over.
        HidePreLoader();
        return;
    }
    if (TournamentPopup* popup = _tournamentPopup.Get()) {
        popup->ClaimTournamentReward(_earnedTournamentReward);
    }
}

}  // namespace quendle
