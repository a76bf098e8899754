/*
 * Tests the leaderboard popup end to end: scripted server answers go in, and the tests read what
 * the panel and its list places show. The fixture supplies the engine, the server and the
 * controllers, and its constructor here registers the templates before a popup opens. Most tests
 * follow one path: script the answer, open, step until the loading text is gone, check, close.
 * Tests that open the popup repeatedly wait for it to disappear first, so that Find cannot return
 * the previous one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/social/LeaderboardContent.h"
#include "game/social/LeaderboardItem.h"
#include "game/social/LeaderboardPopup.h"
#include "game/social/PanelLeaderboard.h"
#include "game/social/RankingAnswers.h"
#include "game/social/SocialList.h"
#include "game/social/SocialScreensFixture.h"
#include "plugins/VeltoVerticalScrollRectPoolController.h"

namespace quendle {
namespace {

using testing::AllAnswer;
using testing::Board;
using testing::Row;

// A successful profile upload: return code 0.
const std::string SyncOk = R"({"salt":"31","serverReturnCode":0,"serverTimestamp":1,"country":"de"})";

// Rows ranked 1..count, listed last rank first so the client's rank order shows.
std::vector<std::string> Ranked(int count, const std::string& prefix) {
    // For count 3 and prefix "g" this lists g3, g2, g1, so a test that sees g1 first proves that
    // the rows were sorted by rank.
    std::vector<std::string> rows;
    for (int rank = count; rank >= 1; --rank) {
        rows.push_back(Row(prefix + std::to_string(rank), rank));
    }
    return rows;
}

// What the list's places show from the top: "rank.", "..." for the separator.
std::vector<std::string> Shown(const std::vector<LeaderboardItem*>& items) {
    // Blank places add nothing to the result, so an empty list yields an empty vector however many
    // places exist.
    std::vector<std::string> shown;
    for (const LeaderboardItem* item : items) {
        if (item->ShowsRow()) {
            shown.push_back(item->_rankText->GetText());
        } else if (item->_separatorParent->ActiveSelf()) {
            shown.emplace_back("...");
        }
    }
    return shown;
}

// Adds to the social fixture the leaderboard's templates and short ways to open the popup and read
// its state.
class LeaderboardTest : public testing::SocialScreensFixture {
protected:
    LeaderboardTest() { LeaderboardContent::Register(*popups); }

    // Opens the popup through the popup controller, as the game does, and waits for its panel. The
    // ranking answer may still be outstanding on return, so callers wait for Loading to end before
    // they check rows.
    PanelLeaderboard* Open() {
        popups->ShowLeaderboardPopup();
        EXPECT_TRUE(StepUntil([this] { return Find<PanelLeaderboard>() != nullptr; }));
        engine.Step();
        return Find<PanelLeaderboard>();
    }

    bool Warning(const PanelLeaderboard& panel) const { return panel._warning->ActiveSelf(); }
    bool Loading(const PanelLeaderboard& panel) const { return panel._preloader->ActiveSelf(); }
};

// Covers both sides of the limit: ten rows need no separator, while an eleventh brings it in below
// the tenth.
TEST_F(LeaderboardTest, RowsComeInRankOrderWithTheSeparatorOnlyPastTheTopTen) {
    struct Case {
        int rows;
        std::vector<std::string> top;
    };
    const std::vector<Case> cases{
        {3, {"1.", "2.", "3."}},
        {10, {"1.", "2.", "3.", "4.", "5.", "6.", "7.", "8.", "9.", "10."}},
        {11, {"1.", "2.", "3.", "4.", "5.", "6.", "7.", "8.", "9.", "10.", "..."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        // The answer has to be scripted before Open, because opening the popup sends the request.
        server.Script("/app/getAllLeaderboards",
                      Signed(AllAnswer({Board("global", Ranked(c.rows, "g"))}), Me));
        PanelLeaderboard* panel = Open();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(StepUntil([&] { return !Loading(*panel); }));
        EXPECT_FALSE(Warning(*panel));
        ASSERT_EQ(panel->ShownRows().size(), static_cast<std::size_t>(c.rows));
        // The server listed this row last.
        EXPECT_EQ(panel->ShownRows().front().UserId, "g1");
        std::vector<std::string> shown = Shown(TopDown<LeaderboardItem>());
        // Cuts off places past the expected ones. The comparison still fails if fewer are shown,
        // since the shorter list then differs from the expected one.
        shown.resize(std::min(shown.size(), c.top.size()));
        EXPECT_EQ(shown, c.top);
        // The view holds 11 places: the eleventh row lies below them until the list scrolls.
        EXPECT_EQ(panel->EntryCount(), c.rows > 10 ? c.rows + 1 : c.rows);
        Find<LeaderboardPopup>()->OnCloseButtonClicked();
        ASSERT_TRUE(StepUntil([this] { return Find<LeaderboardPopup>() == nullptr; }));
    }
}

// Two rows straddle the last level: the one at 1200 shows its high score, the player's own at 1199
// does not.
TEST_F(LeaderboardTest, TheOwnRowShowsTheProfilesNicknameAndHighScoresShowFromTheLastLevel) {
    user->SetNickname("Myself");
    // Lets the opening go on to the rankings if the changed nickname has to be uploaded first.
    server.Script("/app/syncUserData", Signed(SyncOk, Me));
    server.Script(
        "/app/getAllLeaderboards",
        Signed(AllAnswer({Board("global", {Row("a", 1, 1200, 900), Row(Me, 2, 1199, 800, "XX")})}), Me));
    PanelLeaderboard* panel = Open();
    ASSERT_TRUE(StepUntil([&] { return !Loading(*panel); }));
    auto items = TopDown<LeaderboardItem>();
    // Drops the blank places, so that indices 0 and 1 are the two rows from the top.
    std::erase_if(items, [](const LeaderboardItem* item) { return !item->ShowsRow(); });
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0]->_nicknameText->GetText(), "na");
    EXPECT_FALSE(items[0]->IsMe);
    EXPECT_FALSE(items[0]->_highlightImage->GetGameObject().ActiveSelf());
    EXPECT_TRUE(items[0]->_highScoreParent->ActiveSelf());
    EXPECT_EQ(items[0]->_highScoreText->GetText(), "900");
    // The answer carried another nickname for this row; the profile's one wins.
    EXPECT_EQ(items[1]->_nicknameText->GetText(), "Myself");
    EXPECT_TRUE(items[1]->IsMe);
    EXPECT_TRUE(items[1]->_highlightImage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(items[1]->_highScoreParent->ActiveSelf());
    EXPECT_EQ(items[1]->_currentLevelText->GetText(), "1199");
}

// Each case lists the requests it expects in order. In "sync fails" the leaderboard path is
// missing from that list, which proves that a failed upload stops the loading.
TEST_F(LeaderboardTest, OpeningSyncsAPendingProfileFirstAndAFailureOfEitherStepShowsTheWarning) {
    struct Case {
        const char* name;
        int syncCode;  // -1: nothing to sync
        int answerCode;
        bool warning;
        std::vector<std::string> paths;
    };
    const std::vector<Case> cases{
        {"synced", -1, 0, false, {"/app/getAllLeaderboards"}},
        {"sync then load", 0, 0, false, {"/app/syncUserData", "/app/getAllLeaderboards"}},
        {"sync fails", 7, 0, true, {"/app/syncUserData"}},
        {"answer fails", -1, 7, true, {"/app/getAllLeaderboards"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The server's record of requests grows over the cases, so each case compares just what
        // was added after this point.
        const std::size_t before = server.Requests().size();
        // A pending flag makes the opening upload the profile; without one, the panel goes
        // straight to the rankings.
        if (c.syncCode >= 0) {
            user->SetSyncFlagEnumList({SyncFlagEnum::LevelProgress});
            server.Script("/app/syncUserData",
                          Signed(R"({"salt":"31","serverReturnCode":)" + std::to_string(c.syncCode) +
                                     R"(,"serverTimestamp":1,"country":"de"})",
                                 Me));
        }
        server.Script("/app/getAllLeaderboards",
                      Signed(AllAnswer({Board("global", Ranked(2, "g"))}, c.answerCode), Me));
        PanelLeaderboard* panel = Open();
        ASSERT_TRUE(StepUntil([&] { return !Loading(*panel); }));
        EXPECT_EQ(Warning(*panel), c.warning);
        // The list and the warning take turns: exactly one of them is visible once loading has
        // ended.
        EXPECT_EQ(SocialList::ScrollView(*panel->_scrollList)->ActiveSelf(), !c.warning);
        EXPECT_EQ(PathsSince(before), c.paths);
        Find<LeaderboardPopup>()->OnCloseButtonClicked();
        ASSERT_TRUE(StepUntil([this] { return Find<LeaderboardPopup>() == nullptr; }));
        if (c.syncCode > 0) {
            // The failed upload's flags stay; a later case starts synced again.
            user->SetSyncFlagEnumList({});
        }
    }
}

// Chooses the local tab while the answer is still on its way. The tab and colours change at once,
// the rows stay empty, and the answer then fills the local list and not the global one.
TEST_F(LeaderboardTest, TheLocalTabChosenBeforeTheAnswerIsFilledByItAndTabsSwapColours) {
    server.Script("/app/getAllLeaderboards",
                  Signed(AllAnswer({Board("global", Ranked(3, "g")), Board("local", Ranked(2, "l"))}), Me));
    PanelLeaderboard* panel = Open();
    panel->OnLocalTabClicked();
    EXPECT_EQ(panel->CurrentTab(), RankingTabs::local);
    EXPECT_EQ(panel->_localButtonImage->GetColor(), panel->_selectedColor);
    EXPECT_EQ(panel->_globalButtonImage->GetColor(), panel->_unSelectedColor);
    EXPECT_TRUE(panel->ShownRows().empty());
    ASSERT_TRUE(StepUntil([&] { return !Loading(*panel); }));
    ASSERT_EQ(panel->ShownRows().size(), 2U);
    EXPECT_EQ(panel->ShownRows()[0].UserId, "l1");

    // A second click on the chosen tab changes nothing, so the two rows remain.
    panel->OnLocalTabClicked();
    EXPECT_EQ(panel->ShownRows().size(), 2U);
    // The answer brought both lists, so this switch fills the rows at once without waiting.
    panel->OnGlobalTabClicked();
    EXPECT_EQ(panel->ShownRows().size(), 3U);
    EXPECT_EQ(panel->_globalButtonImage->GetColor(), panel->_selectedColor);
}

// An answer without a "local" list is no failure: the tab has no rows and the warning stays
// hidden.
TEST_F(LeaderboardTest, AMapWithoutTheTabsListShowsTheTabEmpty) {
    server.Script("/app/getAllLeaderboards", Signed(AllAnswer({Board("global", Ranked(3, "g"))}), Me));
    PanelLeaderboard* panel = Open();
    ASSERT_TRUE(StepUntil([&] { return !Loading(*panel); }));
    panel->OnLocalTabClicked();
    engine.Step();
    EXPECT_TRUE(panel->ShownRows().empty());
    EXPECT_TRUE(Shown(TopDown<LeaderboardItem>()).empty());
    EXPECT_FALSE(Warning(*panel));
}

// The total is level times 10,000 plus high score: 37 gives 370,000, and 1200 with 4321 gives
// 12,004,321.
TEST_F(LeaderboardTest, OpeningStoresTheTotalScoreOfLevelAndHighScore) {
    for (const auto& [level, score, total] :
         std::vector<std::tuple<int, int, int>>{{37, 0, 370'000}, {1200, 4321, 12'004'321}}) {
        user->SetUserLevel(level);
        user->SetUserHighScore(score);
        // With no flags left there is nothing to upload, so no sync answer needs scripting.
        user->SetSyncFlagEnumList({});
        // An answer without boards is enough, as the popup stores the score when it starts,
        // whatever the rankings bring.
        server.Script("/app/getAllLeaderboards", Signed(AllAnswer({}), Me));
        Open();
        EXPECT_EQ(user->GetLeaderboardPreviousTotalScore(), total);
        Find<LeaderboardPopup>()->OnCloseButtonClicked();
        ASSERT_TRUE(StepUntil([this] { return Find<LeaderboardPopup>() == nullptr; }));
    }
}

// Closes the popup before waiting for the answer. The ranking controller still receives and keeps
// the rankings, but no list places may appear for a panel that is gone.
TEST_F(LeaderboardTest, AnAnswerAfterThePopupClosedChangesNothing) {
    server.Script("/app/getAllLeaderboards", Signed(AllAnswer({Board("global", Ranked(4, "g"))}), Me));
    Open();
    Find<LeaderboardPopup>()->OnCloseButtonClicked();
    ASSERT_TRUE(StepUntil([this] { return Find<LeaderboardPopup>() == nullptr; }));
    // Waiting for the controller's rankings makes sure that the answer really arrived after the
    // closing; otherwise the check below would prove nothing.
    ASSERT_TRUE(StepUntil([this] { return !ranking->AllRankings().empty(); }));
    engine.StepFrames(3);
    EXPECT_TRUE(engine.GetWorld().FindObjectsOfType<LeaderboardItem>(true).empty());
}

// Opens a board of 300 rows and one of 3000 and counts the place objects. Equal counts below 20
// show that the list reuses its places instead of making one per row.
TEST_F(LeaderboardTest, ALongBoardIsShownOnAsManyPlacesAsAShortOne) {
    std::vector<std::size_t> places;
    for (int rows : {300, 3000}) {
        server.Script("/app/getAllLeaderboards", Signed(AllAnswer({Board("global", Ranked(rows, "g"))}), Me));
        PanelLeaderboard* panel = Open();
        ASSERT_TRUE(StepUntil([&] { return !Loading(*panel); }));
        ASSERT_EQ(panel->ShownRows().size(), static_cast<std::size_t>(rows));
        places.push_back(engine.GetWorld().FindObjectsOfType<LeaderboardItem>(true).size());
        Find<LeaderboardPopup>()->OnCloseButtonClicked();
        ASSERT_TRUE(StepUntil([this] { return Find<LeaderboardPopup>() == nullptr; }));
    }
    EXPECT_EQ(places[0], places[1]);
    EXPECT_LT(places[0], 20U);
}

}  // namespace
}  // namespace quendle
