/*
 * Runs the leaderboard's contents, from the profile sync through the ranking request to the rows
 * on the screen. Start shows the loading text and syncs first; success asks the ranking controller
 * for all rankings, and the answer fills the chosen tab. Any failure on the way ends in the
 * warning instead of the list. The rows of the current tab are copied into _shownRows, and the
 * recycled places fetch their contents from there through FillPlace.
 */
#include "game/social/PanelLeaderboard.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/ControllerManager.h"
#include "game/meta/profile/SyncController.h"
#include "game/meta/profile/UserController.h"
#include "game/records/GameConstants.h"
#include "game/social/LeaderboardItem.h"
#include "game/social/SocialList.h"
#include "game/social/SyncFirst.h"
#include "game/social/flags/CountryFlagController.h"
#include "plugins/VeltoVerticalScrollRectPoolController.h"

namespace quendle {
namespace {

// How many rows stand above the separator.
constexpr int TopRankings = GameConstants::TOKEN_TOP_RANKINGS_DISPLAY_COUNT;

void SetActive(const engine::ObjectRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(active);
    }
}

}  // namespace

void PanelLeaderboard::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _rankingController = locator->RankingController;
        _syncController = locator->SyncController;
        _countryFlagController = locator->CountryFlagController;
    }
    if (engine::Image* flag = _localFlagImage.Get();
        flag != nullptr && _countryFlagController && _userController) {
        flag->SetSprite(_countryFlagController->GetCountryFlag(_userController->GetCountryCode()));
    }
    ShowPreLoader();
    // The rankings are requested after the sync, so a pending profile change is uploaded before
    // the boards are read.
    SyncFirst(_syncController.Get(), *this, &PanelLeaderboard::OnSyncSuccess, &PanelLeaderboard::OnSyncFail);
}

void PanelLeaderboard::OnDestroy() {
    ClearRankingItems();
    ResetVariables();
}

// Answers can arrive while the popup is closing, so the handlers check this before they touch the
// screen.
bool PanelLeaderboard::IsPopupClosed() const {
    return !GetGameObject().ActiveInHierarchy();
}

void PanelLeaderboard::OnSyncSuccess() {
    if (!IsPopupClosed()) {
        InitializeVariables();
    }
}

// Without a successful sync the rankings are not requested at all.
void PanelLeaderboard::OnSyncFail() {
    if (IsPopupClosed()) {
        return;
    }
    SetScrollViewStatus(false);
    HidePreLoader();
    SetWarningStatus(true);
}

void PanelLeaderboard::InitializeVariables() {
    _currentRankingTab = RankingTabs::global;
    RankingController* ranking = _rankingController.Get();
    if (ranking == nullptr) {
        // Without a ranking controller no answer would ever come, so the failure is reported at
        // once and the loading text does not stay up.
        OnAllRankings(false, nullptr);
        return;
    }
    // The callback holds an object reference instead of a bare this, because the answer may come
    // after the panel is destroyed; the reference then tests false.
    engine::ObjectRef<PanelLeaderboard> self(this);
    ranking->GetAllRanking(RankingTypes::All, [self](RankingTypes, bool liveData,
                                                     const RankingController::RankingMap* rankings) {
        if (self) {
            self->OnAllRankings(liveData, rankings);
        }
    });
}

void PanelLeaderboard::OnAllRankings(bool liveData, const RankingController::RankingMap* rankings) {
    if (IsPopupClosed()) {
        return;
    }
    HidePreLoader();
    // Rankings that are not live count as a failure here, even if a map came with them.
    if (!liveData || rankings == nullptr) {
        SetScrollViewStatus(false);
        SetWarningStatus(true);
        return;
    }
    // Keeps the pointer and not a copy, so the map has to stay alive for as long as tab clicks may
    // read it.
    _allRankings = rankings;
    SetWarningStatus(false);
    SetScrollViewStatus(true);
    FillCurrentTab();
}

// Before the answer arrives, a click only changes the tab and its colours; OnAllRankings later
// fills whichever tab is chosen by then.
void PanelLeaderboard::OnRankingTabButtonClicked(RankingTabs tab) {
    if (tab == _currentRankingTab) {
        return;
    }
    _currentRankingTab = tab;
    const bool global = tab == RankingTabs::global;
    if (engine::Image* image = _globalButtonImage.Get()) {
        image->SetColor(global ? _selectedColor : _unSelectedColor);
    }
    if (engine::Image* image = _localButtonImage.Get()) {
        image->SetColor(global ? _unSelectedColor : _selectedColor);
    }
    if (_allRankings != nullptr) {
        FillCurrentTab();
    }
}

void PanelLeaderboard::FillCurrentTab() {
    const std::string name = _currentRankingTab == RankingTabs::global ? "global" : "local";
    const auto found = _allRankings->find(name);
    // A map without the tab's list shows the tab empty.
    InitiliazeRanking(found != _allRankings->end() ? found->second : std::vector<BasicRanking>{});
}

// Counts list entries, not rows: the separator takes one of its own. With ten top rankings, 10
// rows make 10 entries and 11 rows make 12.
int PanelLeaderboard::EntryCount() const {
    const int rows = static_cast<int>(_shownRows.size());
    return rows > TopRankings ? rows + 1 : rows;
}

// Clearing empties _shownRows before the copy, so the argument must not be _shownRows itself. The
// copy must come before the list is filled, because EntryCount and FillPlace read it.
void PanelLeaderboard::InitiliazeRanking(const std::vector<BasicRanking>& rankings) {
    ClearRankingItems();
    _shownRows = rankings;
    ResetScrollView();
}

void PanelLeaderboard::FillPlace(LeaderboardItem& item, int index) const {
    // The list grows upward from place 0; the first row stands at the top place.
    const int position = SocialList::EntryOfPlace(_placeCount, EntryCount(), index);
    if (position < 0) {
        item.ShowNothing();
        return;
    }
    // Entries past the separator lie one further down than their rows. With 11 rows and a limit of
    // 10, position 9 shows row index 9, position 10 the separator, and position 11 row index 10.
    const bool pastSeparator = static_cast<int>(_shownRows.size()) > TopRankings && position >= TopRankings;
    if (pastSeparator && position == TopRankings) {
        item.ShowSeparator();
        return;
    }
    const BasicRanking& row = _shownRows[static_cast<std::size_t>(pastSeparator ? position - 1 : position)];
    const UserController* user = _userController.Get();
    // The own row is recognised by user id and shows the profile's nickname, which may be newer
    // than the one in the rankings.
    const bool isMe = user != nullptr && user->GetUserId() == row.UserId;
    item.Init(row.Rank, isMe ? user->GetNickname() : row.Nickname, row.CountryCode, row.CurrentLevel,
              row.HighScore, isMe);
}

// Empties the list along with its rows and place count, so no place refers to rows that are gone.
void PanelLeaderboard::ClearRankingItems() {
    if (velto::VeltoVerticalScrollRectPoolController* list = _scrollList.Get()) {
        list->Clear();
    }
    _shownRows.clear();
    _placeCount = 0;
}

void PanelLeaderboard::ResetScrollView() {
    if (velto::VeltoVerticalScrollRectPoolController* list = _scrollList.Get()) {
        SocialList::Fill(*list, EntryCount(), _placeCount);
    }
}

void PanelLeaderboard::ResetVariables() {
    SetScrollViewStatus(false);
    SetActive(_preloader, false);
    SetActive(_warning, false);
}

void PanelLeaderboard::ShowPreLoader() {
    SetActive(_preloader, true);
}

void PanelLeaderboard::HidePreLoader() {
    SetActive(_preloader, false);
}

void PanelLeaderboard::SetWarningStatus(bool status) {
    SetActive(_warning, status);
}

// Switches the whole scroll view and not just the list component, so that the warning does not
// share the card with old rows.
void PanelLeaderboard::SetScrollViewStatus(bool status) {
    velto::VeltoVerticalScrollRectPoolController* list = _scrollList.Get();
    if (engine::GameObject* view = list != nullptr ? SocialList::ScrollView(*list) : nullptr) {
        view->SetActive(status);
    }
}

}  // namespace quendle
