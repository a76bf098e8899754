#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/sprite/Color.h"
#include "game/records/BaseRanking.h"
#include "game/social/RankingController.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace velto {
class VeltoVerticalScrollRectPoolController;
}

namespace quendle {

class CountryFlagController;
class LeaderboardItem;
class SyncController;
class UserController;

enum class RankingTabs : std::uint8_t { global = 1, local = 2 };

// The leaderboard popup's body: brings the profile in sync, asks for every leaderboard and shows
// the chosen tab's rows on a recycling list, with a separator below the top rankings. The map of
// lists is the ranking client's own, so a later answer is seen on the next tab change.
class PanelLeaderboard final : public engine::Component {
public:
    // Scene data. The list's places are LeaderboardItems (made by SocialList::Build).
    engine::ObjectRef<velto::VeltoVerticalScrollRectPoolController> _scrollList;
    engine::ObjectRef<engine::Image> _globalButtonImage;
    engine::ObjectRef<engine::Image> _localButtonImage;
    engine::ObjectRef<engine::Image> _localFlagImage;
    engine::ObjectRef<engine::GameObject> _preloader;
    engine::ObjectRef<engine::GameObject> _warning;
    engine::Color _selectedColor = engine::Color::FromBytes(255, 255, 255, 33);
    engine::Color _unSelectedColor = engine::Color::FromBytes(35, 35, 35, 255);

    void Start() override;
    void OnDestroy() override;

    void OnRankingTabButtonClicked(RankingTabs tab);
    void OnGlobalTabClicked() { OnRankingTabButtonClicked(RankingTabs::global); }
    void OnLocalTabClicked() { OnRankingTabButtonClicked(RankingTabs::local); }

    // Fills one place of the list; index 0 is the bottom place, so the top row is the last one.
    void FillPlace(LeaderboardItem& item, int index) const;

    RankingTabs CurrentTab() const { return _currentRankingTab; }
    // The rows of the tab now shown, in the answer's order.
    const std::vector<BasicRanking>& ShownRows() const { return _shownRows; }
    // Rows plus the separator when there is one.
    int EntryCount() const;
    bool IsPopupClosed() const;

private:
    void ShowPreLoader();
    void HidePreLoader();
    void SetWarningStatus(bool status);
    void SetScrollViewStatus(bool status);
    void InitializeVariables();
    void InitiliazeRanking(const std::vector<BasicRanking>& rankings);
    void ClearRankingItems();
    void ResetScrollView();
    void ResetVariables();
    void OnSyncSuccess();
    void OnSyncFail();
    void OnAllRankings(bool liveData, const RankingController::RankingMap* rankings);
    void FillCurrentTab();

    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<RankingController> _rankingController;
    engine::ObjectRef<SyncController> _syncController;
    engine::ObjectRef<CountryFlagController> _countryFlagController;
    RankingTabs _currentRankingTab = RankingTabs::global;
    std::vector<BasicRanking> _shownRows;
    int _placeCount = 0;
    const RankingController::RankingMap* _allRankings = nullptr;
};

}  // namespace quendle
