/*
 * Drives the tournament bar against a scripted server and checks what it shows and which popups it
 * opens. The fixture puts a gold bar and a still inactive tournament bar on a menu canvas;
 * StartBar switches the bar on, and Click scripts a signed answer, presses the button and steps
 * frames until the popup has left its opening state. Data shapes that answer, and its end
 * timestamp decides how much of the tournament is left. Session flags are set before StartBar, so
 * that the bar starts with them in place.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/meta/popups/Popup.h"
#include "game/meta/quests/CollectBrickItem.h"
#include "game/meta/quests/GoldBarUI.h"
#include "game/meta/quests/QuestUiContent.h"
#include "game/social/PanelTournament.h"
#include "game/social/SocialScreensFixture.h"
#include "game/social/TournamentBarUI.h"
#include "game/social/TournamentContent.h"
#include "game/social/TournamentPopup.h"

namespace quendle {
namespace {

// Data writes this id into the player's own row and Signed receives it too, so both have to use
// the same value.
constexpr const char* Me = testing::SocialScreensFixture::Me;

// Builds the JSON answer with ranks 1 to 5 and brick amounts 99 down to 95. The row at myRank
// carries Me and the others p1, p2 and so on; a rank outside 1 to 5 would leave the player out of
// the list. Running means joined and not finished, and false flips both flags. Against the fixed
// server time of 1000, an end of 5000 leaves 4000 seconds, 1002 leaves two, and 900 is already
// past.
std::string Data(bool running, int end, int myRank) {
    std::string rows;
    for (int rank = 1; rank <= 5; ++rank) {
        rows += std::string(rank > 1 ? "," : "") + R"({"userId":")" +
                (rank == myRank ? Me : "p" + std::to_string(rank)) +
                R"(","nickname":"n","countryCode":"de","rank":)" + std::to_string(rank) +
                R"(,"brickAmount":)" + std::to_string(100 - rank) + "}";
    }
    return R"({"salt":"1","serverReturnCode":0,"serverTimestamp":1000,"isJoinedToTournament":)" +
           std::string(running ? "true" : "false") + R"(,"isTournamentFinished":)" +
           (running ? "false" : "true") +
           R"(,"tournamentData":{"tournamentBaseId":"b1","tournamentGroupId":"g1","endTimestamp":)" +
           std::to_string(end) + R"(},"tournament":[)" + rows + "]}";
}

// The nickname popup, closed by the test with the close action it was shown with.
class NicknameProbe final : public Popup {
public:
    // Held until Close, because the tournament popup follows only when this action runs, and the
    // test picks that moment.
    void ArrangePopup(PopupArgs& args) override { _onClose = args.OnPopupClose; }
    void Close() { ClosePopup(true, _onClose); }

private:
    std::function<void()> _onClose;
};

class TournamentBarTest : public testing::SocialScreensFixture {
protected:
    TournamentBarTest() {
        TournamentContent::Register(*popups);
        engine::World& world = engine.GetWorld();
        // The name has to match the one assigned to popups->NicknamePopup below, or the probe
        // would not be what the controller shows.
        world.Templates().Register("NicknameProbe", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<engine::CanvasGroup>();
            root.AddComponent<NicknameProbe>();
        });
        popups->NicknamePopup = "NicknameProbe";
        // The nickname popup comes once a run; most cases here are past it.
        session->SetShouldTournamentNicknamePopupShow(false);
        engine::GameObject& canvas = world.CreateObject("MenuCanvas");
        canvas.AddComponent<engine::RectTransform>().SetSizeDelta({1080.0f, 1920.0f});
        canvas.AddComponent<engine::Canvas>();
        // The gold bar comes first because BuildBar stores a reference to it in the tournament
        // bar.
        gold = &QuestUiContent::BuildGoldBar(world, canvas, {-20.0f, -20.0f});
        bar = &TournamentContent::BuildBar(world, canvas, *gold);
    }

    // BuildBar hands the bar over inactive, so a test can still change the session before this
    // call; the one step lets the bar start.
    void StartBar() {
        bar->GetGameObject().SetActive(true);
        engine.Step();
    }

    // Reads the label of the inactive look, which says something about the screen only while
    // Counting is false; the tests check that first.
    std::string StateWord() const { return bar->_inactiveStateText->GetText(); }
    bool Counting() const { return bar->_activeStateParent->ActiveSelf(); }

    // Clicks the bar and waits until the popup it opens has been laid out.
    TournamentPopup* Click(const std::string& answer) {
        // Scripted ahead of the click, so the answer is waiting when the popup asks for its data.
        server.Script("/app/getTournamentData", Signed(answer, Me));
        bar->OnTournamentButtonClicked();
        // EXPECT rather than ASSERT, because the fatal form returns without a value and cannot be
        // used in a function that returns a pointer. After a failed wait the result may be null.
        EXPECT_TRUE(StepUntil([this] {
            const TournamentPopup* popup = Find<TournamentPopup>();
            return popup != nullptr && popup->GetTournamentPopupState() != TournamentPopupStates::Opening;
        }));
        return Find<TournamentPopup>();
    }

    GoldBarUI* gold = nullptr;
    TournamentBarUI* bar = nullptr;
};

TEST_F(TournamentBarTest, TheLookFollowsTheTournamentState) {
    StartBar();
    EXPECT_FALSE(Counting());
    EXPECT_EQ(StateWord(), "JOIN");
    EXPECT_TRUE(bar->_tournamentWarning->GetGameObject().ActiveSelf());

    // Loading the group joins a running tournament: the event switches the bar to its countdown.
    Click(Data(true, 5000, 1));
    EXPECT_TRUE(Counting());
    EXPECT_FALSE(bar->_activeStateText->GetText().empty());

    Find<TournamentPopup>()->OnCloseButtonClicked();
    ASSERT_TRUE(StepUntil([this] { return Find<TournamentPopup>() == nullptr; }));
}

TEST_F(TournamentBarTest, TheCountdownSwitchesTheBarToFinishedAtTheEnd) {
    StartBar();
    // Two seconds remain, 1002 - 1000. The loop below moves the clock by 40 * 100 ms = 4 seconds,
    // so the end is well passed and the test does not hang on one exact frame.
    Click(Data(true, 1002, 1));
    ASSERT_TRUE(Counting());
    // The device clock moves with the frames, as it does on a device.
    for (int i = 0; i < 40; ++i) {
        clock.Advance(std::chrono::milliseconds(100));
        engine.Step();
    }
    EXPECT_FALSE(Counting());
    EXPECT_EQ(StateWord(), "FINISHED");
    EXPECT_TRUE(bar->_tournamentWarning->GetGameObject().ActiveSelf());
}

TEST_F(TournamentBarTest, ClicksDoNothingWhileOpeningAndReplaceARunningPopup) {
    StartBar();
    // No answer is scripted: the load fails and the popup stays opening.
    bar->OnTournamentButtonClicked();
    ASSERT_TRUE(StepUntil([this] { return Find<PanelTournament>() != nullptr; }));
    TournamentPopup* opening = Find<TournamentPopup>();
    bar->OnTournamentButtonClicked();
    // Twenty frames give a second popup time to appear; the same pointer and a count of one show
    // that the click was dropped.
    engine.StepFrames(20);
    EXPECT_EQ(Find<TournamentPopup>(), opening);
    EXPECT_EQ(engine.GetWorld().FindObjectsOfType<TournamentPopup>().size(), 1U);
    opening->OnCloseButtonClicked();
    ASSERT_TRUE(StepUntil([this] { return Find<TournamentPopup>() == nullptr; }));

    TournamentPopup* running = Click(Data(true, 5000, 1));
    ASSERT_EQ(running->GetTournamentPopupState(), TournamentPopupStates::OnGoingTournament);
    // Once the running view is shown a click counts again: the open popup gives way to a new
    // instance, which is why the pointers are compared.
    bar->OnTournamentButtonClicked();
    ASSERT_TRUE(StepUntil([&] {
        const TournamentPopup* now = Find<TournamentPopup>();
        return now != nullptr && now != running;
    }));
}

TEST_F(TournamentBarTest, AClickWhileTheFinishedViewIsShownDoesNothing) {
    StartBar();
    // The end of 900 lies before the server time and the finished flag is set, so the popup lands
    // in its finished view, where a further click must leave it alone.
    TournamentPopup* finished = Click(Data(false, 900, 4));
    ASSERT_EQ(finished->GetTournamentPopupState(), TournamentPopupStates::FinishedTournament);
    bar->OnTournamentButtonClicked();
    engine.StepFrames(20);
    EXPECT_EQ(Find<TournamentPopup>(), finished);
    EXPECT_EQ(engine.GetWorld().FindObjectsOfType<TournamentPopup>().size(), 1U);
}

TEST_F(TournamentBarTest, WithADefaultNicknameTheFirstClickShowsTheNicknamePopupThenTheTournament) {
    session->SetShouldTournamentNicknamePopupShow(true);
    ASSERT_FALSE(user->IsNicknameChanged());
    StartBar();
    // Scripted before the first click, since closing the nickname popup opens the tournament
    // without another one.
    server.Script("/app/getTournamentData", Signed(Data(true, 5000, 1), Me));
    bar->OnTournamentButtonClicked();
    ASSERT_TRUE(StepUntil([this] { return Find<NicknameProbe>() != nullptr; }));
    EXPECT_EQ(Find<TournamentPopup>(), nullptr);
    engine.StepFrames(30);
    Find<NicknameProbe>()->Close();
    ASSERT_TRUE(StepUntil([this] { return Find<TournamentPopup>() != nullptr; }));
    Find<TournamentPopup>()->OnCloseButtonClicked();
    ASSERT_TRUE(StepUntil([this] { return Find<TournamentPopup>() == nullptr; }));

    // The nickname popup has had its one showing in this run, so this click goes straight to the
    // tournament although the nickname is still the generated one.
    bar->OnTournamentButtonClicked();
    ASSERT_TRUE(StepUntil([this] { return Find<TournamentPopup>() != nullptr; }));
    EXPECT_EQ(Find<NicknameProbe>(), nullptr);
}

TEST_F(TournamentBarTest, AClaimedGoldRewardKeepsTheGoldBarFrozenUntilTheCoinsHaveLanded) {
    StartBar();
    const int before = user->GetGold();
    PanelTournament* panel = nullptr;
    // Rank 3 earns gold, 250 as the checks below expect.
    Click(Data(false, 900, 3));
    panel = Find<PanelTournament>();
    ASSERT_NE(panel, nullptr);
    server.Script("/app/claimTournamentReward",
                  Signed(R"({"salt":"1","serverReturnCode":0,"serverTimestamp":1000})", Me));
    panel->OnClaimTournamentRewardButtonClicked();
    ASSERT_TRUE(StepUntil([this] { return bar->ClaimedTournamentReward().has_value(); }));
    EXPECT_TRUE(gold->IsGoldBarFreezed());
    // The account already holds the gold here while the bar stays frozen, so the shown amount lags
    // behind the real one until the coins land.
    EXPECT_EQ(user->GetGold(), before + 250);
    ASSERT_TRUE(StepUntil([this] { return Find<TournamentPopup>() == nullptr; }));
    EXPECT_TRUE(gold->IsGoldBarFreezed());
    ASSERT_TRUE(StepUntil([this] { return !gold->IsGoldBarFreezed(); }, 100));
    EXPECT_EQ(gold->_goldText->GetText(), std::to_string(before + 250));
    // Still one reward above the start: landing the coins changes the display and must not add the
    // gold a second time.
    EXPECT_EQ(user->GetGold(), before + 250);
}

TEST_F(TournamentBarTest, TheBrickFlyInShowsAtMostFiveIconsLabelledWithTheirShare) {
    StartBar();
    struct Case {
        int bricks;
        std::size_t icons;
        std::string label;
    };
    // At most five icons fly, labelled with the whole-number share: 3 bricks give three icons of
    // 1, 23 give five of 23 / 5 = 4, and 7 give five of 1. The remainder does not show on the
    // labels.
    for (const Case& c : std::vector<Case>{{3, 3, "1"}, {23, 5, "4"}, {7, 5, "1"}}) {
        SCOPED_TRACE(c.bricks);
        bar->CollectBrick(c.bricks);
        EXPECT_TRUE(bar->_collectBrickItemParent->ActiveSelf());
        engine.StepFrames(8);
        std::vector<std::string> labels;
        for (const CollectBrickItem* item : engine.GetWorld().FindObjectsOfType<CollectBrickItem>()) {
            labels.push_back(item->_brickText->GetText());
        }
        EXPECT_EQ(labels, std::vector<std::string>(c.icons, c.label));
        // Waits for the fly-in to end, or icons of this case would be counted in the next one.
        ASSERT_TRUE(StepUntil([this] { return !bar->_collectBrickItemParent->ActiveSelf(); }, 40));
    }
    // With no bricks there is nothing to fly, so the parent must stay hidden.
    bar->CollectBrick(0);
    EXPECT_FALSE(bar->_collectBrickItemParent->ActiveSelf());
}

}  // namespace
}  // namespace quendle
