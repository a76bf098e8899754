/*
 * Runs the tournament popup against a scripted server and checks what the player sees and what is
 * stored. Data, Player and Group build the server's answers, the fixture's Open shows the popup
 * and steps the engine until the loading sign is gone, and the tests then read the panel's
 * widgets. Claims, messages and close calls are collected in the fixture's members. Tests that
 * open several popups in turn close each one and wait for it to vanish first, since Find looks a
 * popup up by its type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/meta/popups/MessagePopupArgs.h"
#include "game/meta/popups/Popup.h"
#include "game/meta/profile/TimeController.h"
#include "game/social/PanelTournament.h"
#include "game/social/SocialScreensFixture.h"
#include "game/social/TournamentContent.h"
#include "game/social/TournamentItem.h"
#include "game/social/TournamentPopup.h"

namespace quendle {
namespace {

constexpr const char* Me = testing::SocialScreensFixture::Me;

// The backend's group: running (joined) or finished (not joined), ending at `end`, server time 1000.
std::string Data(bool running, int end, const std::vector<std::string>& rows, int code = 0) {
    // Joins the rows with commas; an empty list gives an empty array, which the failed-load test
    // uses.
    std::string list;
    for (const auto& row : rows) {
        list += (list.empty() ? "" : ",") + row;
    }
    return R"({"salt":"1","serverReturnCode":)" + std::to_string(code) + R"(,"serverTimestamp":1000,)" +
           R"("isJoinedToTournament":)" + (running ? "true" : "false") + R"(,"isTournamentFinished":)" +
           (running ? "false" : "true") +
           R"(,"tournamentData":{"tournamentBaseId":"b1","tournamentGroupId":"g1","endTimestamp":)" +
           std::to_string(end) + R"(},"tournament":[)" + list + "]}";
}

std::string Player(const std::string& id, int rank, int bricks) {
    return R"({"userId":")" + id + R"(","nickname":"n)" + id + R"(","countryCode":"DE","rank":)" +
           std::to_string(rank) + R"(,"brickAmount":)" + std::to_string(bricks) + "}";
}

// `count` players ranked 1..count with bricks falling by rank; the player at `myRank` (0: none).
std::vector<std::string> Group(int count, int myRank) {
    // Bricks follow from the rank, which the expectations below rely on: rank 8 has 1000 - 80 =
    // 920 and rank 9 has 910. With myRank 0 no rank matches, so each player gets a "p" id.
    std::vector<std::string> rows;
    for (int rank = 1; rank <= count; ++rank) {
        rows.push_back(Player(rank == myRank ? Me : "p" + std::to_string(rank), rank, 1000 - rank * 10));
    }
    return rows;
}

// A message popup that keeps its text.
class MessageProbe final : public Popup {
public:
    // Static because the template's factory creates the probe, leaving a test no instance to hand
    // its list to. The fixture sets it and clears it again, so it never points into a destroyed
    // fixture.
    static inline std::vector<std::string>* Shown = nullptr;
    void ArrangePopup(PopupArgs& args) override {
        if (auto* message = dynamic_cast<MessagePopupArgs*>(&args); message != nullptr && Shown != nullptr) {
            Shown->push_back(message->Message);
        }
    }
};

class TournamentPopupTest : public testing::SocialScreensFixture {
protected:
    TournamentPopupTest() {
        MessageProbe::Shown = &messages;
        TournamentContent::Register(*popups);
        engine.GetWorld().Templates().Register("MessageProbe", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<engine::CanvasGroup>();
            root.AddComponent<MessageProbe>();
        });
        // Message popups are now built from the probe's template, so their text lands in the
        // fixture's list.
        popups->MessagePopup = "MessageProbe";
    }
    ~TournamentPopupTest() override { MessageProbe::Shown = nullptr; }

    // Opens the popup the way the bar does and waits until its answer has been laid out.
    PanelTournament* Open(const std::string& answer) {
        // The answer is scripted before the popup opens, because opening it is what sends the
        // request.
        server.Script("/app/getTournamentData", Signed(answer, Me));
        tournaments->ShowTournamentPopup([this](const TournamentReward& reward) { claims.push_back(reward); },
                                         [this] { ++closes; }, false);
        EXPECT_TRUE(StepUntil([this] { return Find<PanelTournament>() != nullptr; }));
        PanelTournament* panel = Find<PanelTournament>();
        // The null check matters: the expectation above does not stop the function, so a panel
        // that never appeared must not be dereferenced here.
        EXPECT_TRUE(StepUntil([&] { return panel != nullptr && !panel->_preloader->ActiveSelf(); }));
        return panel;
    }

    TournamentPopup* Popup() { return Find<TournamentPopup>(); }
    static std::string TextOf(const engine::ObjectRef<engine::Text>& text) { return text->GetText(); }
    bool Shown(const engine::ObjectRef<engine::GameObject>& object) const { return object->ActiveSelf(); }

    std::vector<TournamentReward> claims;
    std::vector<std::string> messages;
    int closes = 0;
};

TEST_F(TournamentPopupTest, TheFinishedViewShowsTheFinalRanksRewardAndHidesTheCloseButton) {
    struct Case {
        int myRank;  // 0: not in the standings
        std::string rank;
        const char* group;  // gold, power-up or none
        std::string amount;
        std::string button;
    };
    // In a group of 12, rank 2 earns 500 gold and rank 9 one power-up. A player missing from the
    // standings is shown as #50 with no reward, and the button then reads "next" instead of
    // "claim".
    const std::vector<Case> cases{
        {2, "#2", "gold", "500", "claim"},
        {9, "#9", "power-up", "1", "claim"},
        {0, "#50", "none", "", "next"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        // The end, 900, lies before the answer's server time of 1000, and the answer says finished
        // and not joined.
        PanelTournament* panel = Open(Data(false, 900, Group(12, c.myRank)));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Popup()->GetTournamentPopupState(), TournamentPopupStates::FinishedTournament);
        EXPECT_FALSE(Popup()->CloseButtonShown());
        EXPECT_TRUE(Shown(panel->_inactiveTournamentDescParent));
        EXPECT_FALSE(Shown(panel->_activeTournamentDescParent));
        EXPECT_EQ(TextOf(panel->_tournamentRankText), c.rank);
        EXPECT_EQ(Shown(panel->_goldRewardParent), std::string(c.group) == "gold");
        EXPECT_EQ(Shown(panel->_powerUpRewardParent), std::string(c.group) == "power-up");
        EXPECT_EQ(Shown(panel->_noRewardParent), std::string(c.group) == "none");
        if (std::string(c.group) == "gold") {
            EXPECT_EQ(TextOf(panel->_goldRewardText), c.amount);
        } else if (std::string(c.group) == "power-up") {
            EXPECT_EQ(TextOf(panel->_powerUpRewardText), c.amount);
        }
        EXPECT_EQ(TextOf(panel->_claimRewardButtonText), c.button);
        EXPECT_TRUE(Shown(panel->_claimRewardButton));
        // Closed without an action, then awaited, so the next case does not find this case's
        // popup.
        Popup()->CloseTournamentPopup(true, nullptr);
        ASSERT_TRUE(StepUntil([this] { return Popup() == nullptr; }));
    }
}

TEST_F(TournamentPopupTest, StandingsRowsCarryTheirRewardsAndTheOwnRowStoresTheBricksAroundIt) {
    // The answer names the own player "n" plus the id, so seeing "Myself" in the row proves that
    // the name comes from the local profile.
    user->SetNickname("Myself");
    server.Script("/app/syncUserData",
                  Signed(R"({"salt":"31","serverReturnCode":0,"serverTimestamp":1,"country":"de"})", Me));
    PanelTournament* panel = Open(Data(true, 5000, Group(12, 9)));
    std::vector<TournamentItem*> rows = TopDown<TournamentItem>();
    // Drops blanked places and the pinned copy, which is a TournamentItem as well and would shift
    // the indexes. What remains runs from the top, so rows[1] is rank 2 and rows[8] is rank 9.
    std::erase_if(rows, [panel](const TournamentItem* item) {
        return !item->ShowsRow() || item == panel->_tempTournamentItem.Get();
    });
    // Stops here if too few rows were laid out, since the checks below index up to rows[8].
    ASSERT_GE(rows.size(), 10U);
    EXPECT_EQ(TextOf(rows[1]->_rankText), "2.");
    EXPECT_TRUE(Shown(rows[1]->_goldRewardParent));
    EXPECT_EQ(TextOf(rows[1]->_goldRewardText), "500");
    EXPECT_TRUE(Shown(rows[8]->_powerUpRewardParent));
    EXPECT_EQ(TextOf(rows[8]->_powerUpRewardText), "x1");
    EXPECT_TRUE(rows[8]->IsMe);
    EXPECT_EQ(TextOf(rows[8]->_nicknameText), "Myself");
    EXPECT_EQ(TextOf(rows[8]->_brickAmountText), "910");
    // Laying out the standings also stores the own bricks, 1000 - 90 = 910, and those of the
    // player one rank above, 1000 - 80 = 920.
    EXPECT_EQ(user->CurrentUser().TournamentBrickAmount, 910);
    EXPECT_EQ(user->CurrentUser().TournamentAboveUserBrickAmount, 920);

    Popup()->CloseTournamentPopup(true, nullptr);
    ASSERT_TRUE(StepUntil([this] { return Popup() == nullptr; }));
    Open(Data(true, 5000, Group(3, 1)));
    // The leader has nobody above, which is stored as -1. The 920 from the first popup must not
    // survive.
    EXPECT_EQ(user->CurrentUser().TournamentAboveUserBrickAmount, -1);
}

TEST_F(TournamentPopupTest, ThePinnedOwnRowShowsWhileTheOwnRowLiesBelowIt) {
    // Rank 2 is in view when the list opens, so no copy is needed; rank 30 of 40 lies below the
    // view. The copy is marked as the own row in both cases, even while hidden.
    for (const auto& [myRank, pinned] : std::vector<std::pair<int, bool>>{{2, false}, {30, true}}) {
        SCOPED_TRACE(myRank);
        PanelTournament* panel = Open(Data(true, 5000, Group(40, myRank)));
        EXPECT_EQ(panel->_tempTournamentItem->GetGameObject().ActiveSelf(), pinned);
        EXPECT_TRUE(panel->_tempTournamentItem->IsMe);
        Popup()->CloseTournamentPopup(true, nullptr);
        ASSERT_TRUE(StepUntil([this] { return Popup() == nullptr; }));
    }
}

TEST_F(TournamentPopupTest, TheRunningViewCountsDownInRealTimeAndStopsAtTheEnd) {
    // Ends at 1003 against a server time of 1000, which leaves at most three seconds to count
    // down.
    PanelTournament* panel = Open(Data(true, 1003, Group(5, 1)));
    EXPECT_EQ(Popup()->GetTournamentPopupState(), TournamentPopupStates::OnGoingTournament);
    EXPECT_TRUE(Popup()->CloseButtonShown());
    EXPECT_TRUE(Shown(panel->_activeTournamentDescParent));
    // The answer's frames count against the three seconds, more of them on a loaded machine.
    const int remaining = tournaments->GetRemainingTimestampToTournamentFinish();
    EXPECT_GT(remaining, 0);
    EXPECT_LE(remaining, 3);
    const std::string first = TextOf(panel->_tournamentTimerText);
    EXPECT_EQ(first, TimeController::GetPrettyTimeTextAlternate(remaining, true));
    EXPECT_TRUE(panel->IsCountdownRunning());
    // The device clock moves with the frames, as it does on a device.
    const auto run = [this](int frames) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(std::chrono::milliseconds(100));
            engine.Step();
        }
    };
    // 15 frames of 100 ms make 1.5 seconds, enough for the shown time to change.
    run(15);
    EXPECT_NE(TextOf(panel->_tournamentTimerText), first);
    // Another 40 frames bring the total to 5.5 seconds, past the end even if no time had gone by
    // while loading.
    run(40);
    EXPECT_EQ(TextOf(panel->_tournamentTimerText), "00:00");
    EXPECT_FALSE(panel->IsCountdownRunning());
    // Reaching zero stops the timer only; the popup does not turn itself into the finished view.
    EXPECT_EQ(Popup()->GetTournamentPopupState(), TournamentPopupStates::OnGoingTournament);
}

TEST_F(TournamentPopupTest, AFailedLoadStaysOpeningWithTheWarningAndTheCloseButton) {
    // Return code 7 stands for a refused load here. The popup never leaves Opening, yet the player
    // must still be able to close it.
    PanelTournament* panel = Open(Data(true, 5000, {}, 7));
    EXPECT_EQ(Popup()->GetTournamentPopupState(), TournamentPopupStates::Opening);
    EXPECT_TRUE(Shown(panel->_warning));
    EXPECT_TRUE(Popup()->CloseButtonShown());
}

TEST_F(TournamentPopupTest, AClaimGrantsOnceOnSuccessAndCanBeRepeatedAfterAFailure) {
    PanelTournament* panel = Open(Data(false, 900, Group(5, 2)));
    server.Script("/app/claimTournamentReward",
                  Signed(R"({"salt":"1","serverReturnCode":7,"serverTimestamp":1000})", Me));
    panel->OnClaimTournamentRewardButtonClicked();
    // The preloader going away marks the end of the failed claim. The popup stays, with nothing
    // granted, so the same button can be pressed again.
    ASSERT_TRUE(StepUntil([&] { return !Shown(panel->_preloader); }));
    EXPECT_TRUE(claims.empty());
    ASSERT_NE(Popup(), nullptr);

    server.Script("/app/claimTournamentReward",
                  Signed(R"({"salt":"1","serverReturnCode":0,"serverTimestamp":1000})", Me));
    panel->OnClaimTournamentRewardButtonClicked();
    ASSERT_TRUE(StepUntil([this] { return Popup() == nullptr; }));
    // Exactly one grant after two presses: the failed attempt must not have left a reward behind.
    ASSERT_EQ(claims.size(), 1U);
    EXPECT_EQ(claims[0].GoldRewardAmount, 500);
    EXPECT_EQ(closes, 1);
    // A successful claim also ends the membership kept by the controller.
    EXPECT_FALSE(tournaments->IsUserJoinedTournament());
}

TEST_F(TournamentPopupTest, AnOfflineClaimClosesThePopupShowsTheMessageAndSendsNothing) {
    PanelTournament* panel = Open(Data(false, 900, Group(5, 2)));
    online = false;
    // Opening the popup has already sent requests, so the count is taken now and compared
    // afterwards instead of being expected to be zero.
    const std::size_t before = server.Requests().size();
    panel->OnClaimTournamentRewardButtonClicked();
    ASSERT_TRUE(StepUntil([this] { return !messages.empty(); }));
    EXPECT_EQ(messages, std::vector<std::string>{"No Internet!"});
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(claims.empty());
    EXPECT_EQ(server.Requests().size(), before);
}

TEST_F(TournamentPopupTest, AnAnswerAfterThePopupClosedChangesNothing) {
    server.Script("/app/getTournamentData", Signed(Data(true, 5000, Group(5, 1)), Me));
    tournaments->ShowTournamentPopup(nullptr, nullptr, false);
    ASSERT_TRUE(StepUntil([this] { return Popup() != nullptr; }));
    // One more frame lets the new popup run before it is closed.
    engine.Step();
    Popup()->CloseTournamentPopup(true, nullptr);
    // Waits for the request as well as the popup; otherwise the check below could pass simply
    // because the answer had not arrived yet.
    ASSERT_TRUE(StepUntil([this] { return Popup() == nullptr && !tournaments->HasRequestsInFlight(); }));
    engine.StepFrames(3);
    // A late answer that was still laid out would have created rows.
    EXPECT_TRUE(engine.GetWorld().FindObjectsOfType<TournamentItem>(true).empty());
}

TEST_F(TournamentPopupTest, ReopeningQueuesANewPopupWithTheSameActions) {
    Open(Data(true, 5000, Group(3, 1)));
    TournamentPopup* first = Popup();
    first->ReOpenTournamentPopup();
    // Both no popup and the first one are ruled out, because the new popup is queued only from the
    // old one's close callback.
    ASSERT_TRUE(StepUntil([&] { return Popup() != nullptr && Popup() != first; }));
    Popup()->OnCloseButtonClicked();
    ASSERT_TRUE(StepUntil([this] { return Popup() == nullptr; }));
    // Reopening must not run the close action itself. Had the first popup run it too, the count
    // would be 2.
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace quendle
