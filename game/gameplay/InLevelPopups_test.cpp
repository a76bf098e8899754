#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WidgetTree.h"
#include "game/core/ControllerManager.h"
#include "game/core/SceneNames.h"
#include "game/field/LevelController.h"
#include "game/gameplay/EndGamePage.h"
#include "game/gameplay/GamePlaySceneController.h"
#include "game/gameplay/InfinityLevelEndPopup.h"
#include "game/gameplay/LevelEndFlow.h"
#include "game/gameplay/PauseGamePopup.h"
#include "game/gameplay/RewardedPopup.h"
#include "game/meta/levelend/LevelEndPopup.h"
#include "game/meta/lives/LifeController.h"
#include "game/meta/lives/LifePopup.h"
#include "game/meta/popups/InfinityLevelEndPopupArgs.h"
#include "game/meta/popups/NoMovesPopupArgs.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/popups/StandInPopups.h"
#include "game/meta/powerups/BuyPowerUpPopup.h"
#include "game/meta/powerups/PowerUpController.h"
#include "game/meta/profile/SessionDataController.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/scenes/SceneLoadingController.h"
#include "game/store/AdvertisementController.h"
#include "game/store/AnalyticsController.h"
#include "tests/harness/GameHarness.h"

namespace quendle {
namespace {

using testing::StandInPopup;

// An ad service whose readiness the test sets; a shown video ends as the test says, or never.
class ScriptedAds final : public AdvertisementController {
public:
    // Read again on each query, so a test can make a video vanish between the offer and the click.
    bool loaded = false;
    std::vector<std::string> shown;
    int interstitials = 0;
    bool IsRewardedVideoLoaded() const override { return loaded; }
    void ShowRewardedVideo(const std::string& location) override { shown.push_back(location); }
    void ShowInterstitial() override { ++interstitials; }
    // A rewarded video fires both events, reward first and close second; an unrewarded one fires
    // the close alone. Listeners therefore have to tell the two endings apart by whether the
    // reward came before the close.
    void Finish(bool rewarded) {
        if (rewarded) {
            OnRewardedAdRewarded.Invoke();
        }
        OnRewardedAdClosed.Invoke();
    }
};

struct LevelEndReport {
    int level;
    bool success;
    int playTime;
    bool moreMoves;
};

class RecordingAnalytics final : public AnalyticsController {
public:
    std::vector<LevelEndReport> levelEnds;
    // Keeps four of the five values; the unnamed second argument is dropped, so no test here can
    // check it.
    void SendLevelEndEvent(int level, int, bool success, int playTime, bool moreMoves) override {
        levelEnds.push_back({level, success, playTime, moreMoves});
    }
};

constexpr std::string_view StorePageClose =
    "ControllerManager/PopupCanvas/SafeArea/StorePage/Body/CloseButton";

// The booted game with its own in-level popups, scripted ads and analytics, and stand-ins for
// the store page, the life popup and the leaderboard.
class InLevelPopupsTest : public ::testing::Test, public testing::GameHarness {
protected:
    InLevelPopupsTest() {
        StandInPopup::Opened = &standIns;
        InstallGame();
        engine.Boot("StarterScene");
        EXPECT_GT(FramesUntilScene(MenuSceneName), 0);
        ControllerManager& locator = *ControllerManager::Instance();
        ads = &locator.GetGameObject().AddComponent<ScriptedAds>();
        locator.AdvertisementController = *ads;
        analytics = &locator.GetGameObject().AddComponent<RecordingAnalytics>();
        locator.AnalyticsController = *analytics;
        engine::TemplateRegistry& templates = engine.GetWorld().Templates();
        testing::UseStandIn(templates, Popups().StorePage, "StorePage");
        testing::UseStandIn(templates, Popups().LifePopup, "LifePopup");
        testing::UseStandIn(templates, Popups().LeaderboardPopup, "LeaderboardPopup");
        WaitForLoader();
    }
    // The pointer is static and outlives the fixture, so it is cleared before the vector it points
    // to is destroyed.
    ~InLevelPopupsTest() override { StandInPopup::Opened = nullptr; }

    UserController& User() const { return *ControllerManager::Instance()->UserController; }
    PopupController& Popups() const { return *ControllerManager::Instance()->PopupController; }
    LifeController& Lives() const { return *ControllerManager::Instance()->LifeController; }
    // Steps 30 frames first, so that a scene change still about to start is not mistaken for a
    // finished one, then runs until the loader reports that it is idle.
    void WaitForLoader() {
        engine.StepFrames(30);
        EXPECT_GT(FramesUntil([] {
                      return !ControllerManager::Instance()->SceneLoadingController->IsChangingScene();
                  }),
                  0);
    }
    // Null both when no popup is open and when the open one is of another type, so a null check on
    // the result also proves which popup is showing.
    template <class T>
    T* Active() const {
        return dynamic_cast<T*>(Popups().GetCurrentActivePopup());
    }
    // Opens the offer with a fail count of 1, which tests read back to recognise the same offer
    // after a detour. The callbacks only bump counters, so a double call shows up as 2. The single
    // step lets the popup become active before the caller looks for it.
    void Offer() {
        Popups().ShowNoMovesPopup(
            std::make_shared<NoMovesPopupArgs>([this] { ++continued; }, [this] { ++gaveUp; }, 1));
        engine.Step();
    }
    // Builds the full path from whichever popup is active at the moment of the press. One must be
    // open, because the pointer is used unchecked.
    engine::InputResult Press(const std::string& pathBelowPopup) {
        return ui.Click(engine::WidgetTree::PathOf(Popups().GetCurrentActivePopup()->GetGameObject()) + "/" +
                        pathBelowPopup);
    }
    // A frame is 0.01 s. The added half rounds to the nearest frame, since the cast truncates and
    // a division may land just under a whole number: 1.95 gives about 195, plus 0.5, cut to 195.
    void Seconds(double seconds) { engine.StepFrames(static_cast<int>(seconds / 0.01 + 0.5)); }
    // Needs the no-moves offer to be the active popup; with any other, Active returns null and the
    // access fails.
    float CloseAlpha() {
        return Active<RewardedPopup>()->_closeButton->GetComponent<engine::Image>()->GetColor().a;
    }
    bool CloseUsable() { return Active<RewardedPopup>()->_closeButton->Interactable(); }

    engine::UiSystem ui{engine};
    ScriptedAds* ads = nullptr;
    RecordingAnalytics* analytics = nullptr;
    std::vector<std::string> standIns;
    int continued = 0;
    int gaveUp = 0;
};

// The continue costs 100 gold, so 100 and 99 sit on either side of the limit. Exactly one of the
// two middle buttons must be active in each case, even when the gold button is shown to a player
// who cannot pay, as with 99 gold and no video ready.
TEST_F(InLevelPopupsTest, TheVideoIsOfferedOnlyWhenReadyUnusedTodayAndTheGoldShort) {
    struct Case {
        int gold;
        bool ready;
        bool watchedToday;
        int debug;
        bool video;
    };
    // Cases three and four differ only in the debug value: with 0 a video watched today blocks
    // another, with 23 it does not. The last case shows that 22 does not lift the daily limit.
    for (const Case c :
         {Case{100, true, false, 0, false}, Case{99, true, false, 0, true}, Case{99, true, true, 0, false},
          Case{99, true, true, 23, true}, Case{99, false, false, 0, false}, Case{0, true, true, 22, false}}) {
        SCOPED_TRACE(std::to_string(c.gold) + (c.ready ? " ready" : "") + (c.watchedToday ? " watched" : "") +
                     " debug " + std::to_string(c.debug));
        User().SetGold(c.gold);
        ads->loaded = c.ready;
        // Stores today's day number for a used video and yesterday's for an unused one, so the
        // limit is tested at its closest boundary of one day.
        User().SetRewardedReviveLastWatch(RewardedPopup::LocalDayNumber() - (c.watchedToday ? 0 : 1));
        ControllerManager::Instance()->SessionDataController->SetWarningUnlimitedRewarded(c.debug);
        Offer();
        RewardedPopup* offer = Active<RewardedPopup>();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->IsVideoOffered(), c.video);
        EXPECT_EQ(offer->MidVideoButton->ActiveSelf(), c.video);
        EXPECT_EQ(offer->MidGoldButton->ActiveSelf(), !c.video);
        // Closing at once, followed by a step, leaves no popup behind, so the next case reads its
        // own offer and not this one.
        Popups().CloseActivePopupImmediate(nullptr);
        engine.Step();
    }
}

// The waits add up from the opening: 1.95, 2.55, 3.15, 5.35, 5.55 and 8.55 seconds. They straddle
// the start of the fade, its end and the expiry.
TEST_F(InLevelPopupsTest, UntouchedTheCloseButtonFadesInFromTwoSecondsAndTheOfferExpiresAtFiveAndAHalf) {
    Offer();
    Seconds(1.95);
    EXPECT_FLOAT_EQ(CloseAlpha(), 0.0f);
    EXPECT_FALSE(CloseUsable());
    // At about 2.55 s the button is partly visible but must not yet take clicks; it becomes usable
    // only with the fade complete.
    Seconds(0.6);
    EXPECT_GT(CloseAlpha(), 0.0f);
    EXPECT_FALSE(CloseUsable());
    Seconds(0.6);
    EXPECT_FLOAT_EQ(CloseAlpha(), 1.0f);
    EXPECT_TRUE(CloseUsable());
    // Still open at about 5.35 s and given up by 5.55 s, which pins the expiry to a window of 0.2
    // s.
    Seconds(2.2);
    EXPECT_EQ(gaveUp, 0);
    Seconds(0.2);
    EXPECT_EQ(gaveUp, 1);
    EXPECT_EQ(continued, 0);
    // Three more seconds prove that the expiry does not fire the callback a second time.
    Seconds(3.0);
    EXPECT_EQ(gaveUp, 1);
}

// The first offer is paid from exactly 100 gold, leaving 0, so the second one cannot be paid and
// has to take the store route.
TEST_F(InLevelPopupsTest, TheGoldContinueTakesThePriceOrGoesThroughTheStoreAndBack) {
    User().SetGold(100);
    Offer();
    EXPECT_EQ(Press("Body/MidGoldButton"), engine::InputResult::Handled);
    Seconds(0.5);
    EXPECT_EQ(User().GetGold(), 0);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(Popups().IsPopupActive());

    // Too little gold: the store, whose close brings the same offer back.
    Offer();
    EXPECT_EQ(Press("Body/MidGoldButton"), engine::InputResult::Handled);
    Seconds(0.5);
    ASSERT_EQ(standIns, std::vector<std::string>{"StorePage"});
    Active<StandInPopup>()->CloseWithAction();
    Seconds(0.5);
    RewardedPopup* again = Active<RewardedPopup>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ConsecutiveFailAmountInLevel(), 1);
    // Fetches the returned offer's continue callback and calls it directly. The counter reaching 2
    // proves that the offer still carries the caller's original callback after the trip through
    // the store.
    again->OnGetMoreMoves()();
    EXPECT_EQ(continued, 2);
    EXPECT_EQ(gaveUp, 0);
}

// The press can neither take the price from 10 gold nor open a store. The offer must come back
// with its fail count and the gold unchanged, and must not hang there forever.
TEST_F(InLevelPopupsTest, WithoutAStorePageTheGoldOfferComesBackAndStillExpires) {
    Popups().StorePage.clear();
    User().SetGold(10);
    Offer();
    EXPECT_EQ(Press("Body/MidGoldButton"), engine::InputResult::Handled);
    Seconds(0.5);
    RewardedPopup* again = Active<RewardedPopup>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ConsecutiveFailAmountInLevel(), 1);
    EXPECT_EQ(User().GetGold(), 10);
    // The returned offer runs a fresh expiry, so 5.7 s is enough to pass its 5.5 s limit wherever
    // in the last half second it reopened.
    Seconds(5.7);
    EXPECT_EQ(gaveUp, 1);
}

// Runs four endings of one click: rewarded, closed early, never answered, and a video that was
// gone by the time of the click. Only the first may continue the level; only the second gives up
// without another press.
TEST_F(InLevelPopupsTest, AVideoContinuesOnlyWithItsRewardAndAClickNeverHidesTheWayToGiveUp) {
    struct Case {
        const char* name;
        bool readyAtClick;
        int answer;  // 1 rewarded, 0 closed without reward, -1 never answers
        int continued;
        int gaveUp;
    };
    for (const Case c : {Case{"rewarded", true, 1, 1, 0}, Case{"closed", true, 0, 0, 1},
                         Case{"silent", true, -1, 0, 0}, Case{"gone", false, -1, 0, 0}}) {
        SCOPED_TRACE(c.name);
        continued = gaveUp = 0;
        ads->shown.clear();
        User().SetGold(0);
        // Day 0 lies long before today, so the daily limit does not hide the video, including in
        // the rounds after a rewarded one.
        User().SetRewardedReviveLastWatch(0);
        ads->loaded = true;
        Offer();
        ASSERT_TRUE(Active<RewardedPopup>()->IsVideoOffered());
        Seconds(1.0);
        // Readiness is set again after the offer has been built. In the last case the button is
        // therefore visible but its video is gone, and the press must show the internet warning
        // instead of starting an ad.
        ads->loaded = c.readyAtClick;
        EXPECT_EQ(Press("Body/MidVideoButton"), engine::InputResult::Handled);
        EXPECT_EQ(ads->shown.size(), c.readyAtClick ? 1u : 0u);
        if (!c.readyAtClick) {
            EXPECT_TRUE(Active<RewardedPopup>()->InternetWarning->ActiveSelf());
        }
        if (c.answer >= 0) {
            ads->Finish(c.answer == 1);
        }
        Seconds(0.5);
        EXPECT_EQ(continued, c.continued);
        EXPECT_EQ(gaveUp, c.gaveUp);
        // The two answered cases are settled here. The rest of the loop body is for the silent and
        // gone cases, where the popup is still open.
        if (c.answer >= 0) {
            Popups().CloseActivePopupImmediate(nullptr);
            engine.Step();
            continue;
        }
        // The click stopped the expiry, not the close button's fade-in: the player can give up.
        Seconds(6.0);
        // About 7.5 s have passed since the opening, 1.0 before the click and 6.5 after it, well
        // beyond the 5.5 s expiry. A count of 0 shows that the click really stopped it.
        EXPECT_EQ(gaveUp, 0);
        ASSERT_TRUE(CloseUsable());
        EXPECT_EQ(Press("Body/CloseButton"), engine::InputResult::Handled);
        EXPECT_EQ(gaveUp, 1);
        // A video that answers late changes nothing more.
        ads->Finish(true);
        // Finish(true) fired both the reward and the close after the player had given up. Neither
        // may continue the level nor count a second surrender.
        EXPECT_EQ(gaveUp, 1);
        EXPECT_EQ(continued, 0);
        Popups().CloseActivePopupImmediate(nullptr);
        engine.Step();
        // No handler may stay on the ad service once the offer is gone, or a later video would
        // call into a finished popup.
        EXPECT_EQ(ads->OnRewardedAdClosed.Count(), 0);
    }
}

// Calls the level end flow directly instead of playing a level to its loss, then touches nothing.
// The 5.6 s wait carries the offer past its expiry, and the flow must open the failed screen by
// itself.
TEST_F(InLevelPopupsTest, ALostLevelGetsTheOfferGivesUpByItselfAndShowsTheFailedScreen) {
    User().SetUserLevel(4);
    ControllerManager::Instance()->SceneLoadingController->OpenScene(std::string(GameplaySceneName));
    EXPECT_GT(FramesUntilScene(GameplaySceneName), 0);
    WaitForLoader();
    GamePlaySceneController& scene = *engine.GetWorld().FindObjectOfType<GamePlaySceneController>();
    scene.LevelEndFlow->OnLevelFailed();
    Seconds(0.3);
    ASSERT_NE(Active<RewardedPopup>(), nullptr);
    Seconds(5.6);
    LevelEndPopup* failed = Active<LevelEndPopup>();
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->Type(), LevelEndPopupType::LevelFail);
    ASSERT_EQ(analytics->levelEnds.size(), 1u);
    EXPECT_FALSE(analytics->levelEnds[0].success);
    // The report carries moreMoves as true although the offer ran out without being accepted.
    EXPECT_TRUE(analytics->levelEnds[0].moreMoves);
}

// Walks the longest chain of popups: offer, store, offer, failed screen, life popup, store, life
// popup, menu. With 10 gold and no lives nothing can be bought, so each store close has to restore
// the popup it came from.
TEST_F(InLevelPopupsTest, ALostLastLifeWithTooLittleGoldAlwaysLeavesAWayOnThroughTheStore) {
    // The game as shipped: the real life popup and the real store page.
    Popups().StorePage = "StorePage";
    Popups().LifePopup = LifePopup::TemplateName;
    User().SetUserLevel(4);
    User().SetGold(10);
    ControllerManager::Instance()->SceneLoadingController->OpenScene(std::string(GameplaySceneName));
    EXPECT_GT(FramesUntilScene(GameplaySceneName), 0);
    WaitForLoader();
    // Removing as many lives as the player has leaves none, whatever the starting number is.
    Lives().LooseLife(Lives().GetCurrentLife());
    GamePlaySceneController& scene = *engine.GetWorld().FindObjectOfType<GamePlaySceneController>();
    scene.LevelEndFlow->OnLevelFailed();
    Seconds(0.3);
    ASSERT_NE(Active<RewardedPopup>(), nullptr);
    EXPECT_EQ(Press("Body/MidGoldButton"), engine::InputResult::Handled);
    Seconds(0.5);
    EXPECT_EQ(Popups().GetCurrentActivePopup()->GetGameObject().Name(), "StorePage");
    EXPECT_EQ(ui.Click(std::string(StorePageClose)), engine::InputResult::Handled);
    Seconds(0.5);
    ASSERT_NE(Active<RewardedPopup>(), nullptr);
    // The offer that came back from the store expires on its own again, which leads to the failed
    // screen.
    Seconds(5.6);
    LevelEndPopup* failed = Active<LevelEndPopup>();
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(ui.Click(engine::WidgetTree::PathOf(failed->ReplayButton->GetGameObject())),
              engine::InputResult::Handled);
    Seconds(0.5);
    ASSERT_NE(Active<LifePopup>(), nullptr);

    // The gold refill goes through the store; its close brings the life popup back.
    EXPECT_EQ(Press("Body/GetWithGold/GoldButton"), engine::InputResult::Handled);
    Seconds(0.5);
    EXPECT_EQ(Popups().GetCurrentActivePopup()->GetGameObject().Name(), "StorePage");
    EXPECT_EQ(ui.Click(std::string(StorePageClose)), engine::InputResult::Handled);
    Seconds(0.5);
    ASSERT_NE(Active<LifePopup>(), nullptr);
    // The store visit bought nothing, so the 10 gold are intact, and the dark backdrop must still
    // be on behind the restored life popup.
    EXPECT_EQ(User().GetGold(), 10);
    EXPECT_TRUE(Popups().DarkImage->GetGameObject().ActiveSelf());
    // And its close still leads on, to the menu since no life is left.
    EXPECT_EQ(Press("Body/CloseButton"), engine::InputResult::Handled);
    EXPECT_GT(FramesUntilScene(MenuSceneName), 0);
}

// The 2.0 s of play set up the time check below; leaving by the home button must report a level
// end that is neither a success nor preceded by an offer.
TEST_F(InLevelPopupsTest, PauseThenHomeReportsTheLevelEndOnceAndOpensTheMenu) {
    User().SetUserLevel(6);
    ControllerManager::Instance()->SceneLoadingController->OpenScene(std::string(GameplaySceneName));
    EXPECT_GT(FramesUntilScene(GameplaySceneName), 0);
    WaitForLoader();
    Seconds(2.0);
    EXPECT_EQ(ui.Click("GameplayCanvas/TopPanel/PauseButton"), engine::InputResult::Handled);
    Seconds(0.5);
    ASSERT_NE(Active<PauseGamePopup>(), nullptr);
    // The reference is taken before the press, so that the second click reaches the same popup
    // object. No frame is stepped between the two, so both arrive before the scene changes.
    PauseGamePopup& pause = *Active<PauseGamePopup>();
    EXPECT_EQ(Press("Body/HomeButton"), engine::InputResult::Handled);
    // A second press before the scene goes leaves the same way once.
    pause.OnHomeButtonClicked();
    EXPECT_GT(FramesUntilScene(MenuSceneName), 0);
    ASSERT_EQ(analytics->levelEnds.size(), 1u);
    EXPECT_EQ(analytics->levelEnds[0].level, 6);
    EXPECT_FALSE(analytics->levelEnds[0].success);
    // About 2.5 s pass between the loader finishing and the press, 2.0 of play and 0.5 with the
    // popup open. The range of 2 to 3 allows for rounding and a few extra frames.
    EXPECT_GE(analytics->levelEnds[0].playTime, 2);
    EXPECT_LE(analytics->levelEnds[0].playTime, 3);
    EXPECT_FALSE(analytics->levelEnds[0].moreMoves);
    EXPECT_EQ(ads->interstitials, 1);
}

// The lives are taken only after the level has loaded, so it is the replay that meets the empty
// count. Closing the life popup without a refill must lead to the menu, with one interstitial for
// the whole way out.
TEST_F(InLevelPopupsTest, PauseThenReplayWithoutLivesGoesThroughTheLifePopupToTheMenu) {
    User().SetUserLevel(6);
    ControllerManager::Instance()->SceneLoadingController->OpenScene(std::string(GameplaySceneName));
    EXPECT_GT(FramesUntilScene(GameplaySceneName), 0);
    WaitForLoader();
    Lives().LooseLife(Lives().GetCurrentLife());
    EXPECT_EQ(ui.Click("GameplayCanvas/TopPanel/PauseButton"), engine::InputResult::Handled);
    Seconds(0.5);
    EXPECT_EQ(Press("Body/ReplayButton"), engine::InputResult::Handled);
    Seconds(0.5);
    ASSERT_EQ(standIns, std::vector<std::string>{"LifePopup"});
    Active<StandInPopup>()->CloseWithAction();
    EXPECT_GT(FramesUntilScene(MenuSceneName), 0);
    EXPECT_EQ(ads->interstitials, 1);
}

// Builds the page by hand on a bare object and wires only the fields used here, while the level
// controller comes from the real gameplay scene.
TEST_F(InLevelPopupsTest, TheEndPageShowsItsResultBooksTheBricksOnceAndCountsDownToTheNextLevel) {
    User().SetUserLevel(5);
    ControllerManager::Instance()->SceneLoadingController->OpenScene(std::string(GameplaySceneName));
    EXPECT_GT(FramesUntilScene(GameplaySceneName), 0);
    WaitForLoader();
    engine::World& world = engine.GetWorld();
    GamePlaySceneController& scene = *world.FindObjectOfType<GamePlaySceneController>();
    engine::GameObject& object = world.CreateObject("EndGamePage");
    object.AddComponent<engine::RectTransform>();
    auto& page = object.AddComponent<EndGamePage>();
    page.LevelController = scene.LevelController;
    page._canvasGroup = object.AddComponent<engine::CanvasGroup>();
    // Each part is created below the page object and gets a RectTransform; the caller adds the
    // widget it needs on top.
    const auto child = [&world, &object](const char* name) -> engine::GameObject& {
        engine::GameObject& part = world.CreateObject(name, &object);
        part.AddComponent<engine::RectTransform>();
        return part;
    };
    page._levelResultRectTransform = child("LevelResult");
    page._infinityResultRectTransform = child("InfinityResult");
    page._levelHeaderText = child("LevelHeader").AddComponent<engine::Text>();
    page._homeButton = child("Home").AddComponent<engine::Button>();
    page._nextButton = child("Next").AddComponent<engine::Button>();
    page._replayButton = child("Replay").AddComponent<engine::Button>();
    page._infinityPlayButton = child("InfinityPlay").AddComponent<engine::Button>();
    page._nextLevelCountdownText = child("Countdown").AddComponent<engine::Text>();
    // The quest may already hold progress, so the check compares against this starting amount and
    // not a fixed total.
    const int before = User().GetDestroyBricksQuest()->currentDestroyAmount;
    scene.LevelController->SetExplodeBrickCount(6);

    page.ShowLevelEndGamePage(LevelEndPopupType::LevelSuccess, 5);
    // The second identical call is deliberate: with 6 bricks the quest must grow by 6, not by 12.
    page.ShowLevelEndGamePage(LevelEndPopupType::LevelSuccess, 5);
    Seconds(0.3);
    EXPECT_EQ(User().GetDestroyBricksQuest()->currentDestroyAmount, before + 6);
    EXPECT_EQ(page._levelHeaderText->GetText(), "LEVEL 5\nCLEAR");
    EXPECT_TRUE(page._nextButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(page._replayButton->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(page._canvasGroup->Alpha(), 1.0f);

    // A replay without lives opens the life popup over the page.
    page.ShowLevelEndGamePage(LevelEndPopupType::LevelFail, 0);
    EXPECT_TRUE(page._replayButton->GetGameObject().ActiveSelf());
    Lives().LooseLife(Lives().GetCurrentLife());
    page.OnReplayButtonClicked();
    Seconds(0.5);
    EXPECT_EQ(standIns, std::vector<std::string>{"LifePopup"});
    // The page has to stay active beneath the life popup, or closing that popup would leave
    // nothing on screen.
    EXPECT_TRUE(object.ActiveSelf());
    Popups().CloseActivePopupImmediate(nullptr);
    // Lives are refilled before the countdown, so the next level is not held up by the empty count
    // used above.
    Lives().FullLife();

    page.StartNextLevelCountdownCoroutine();
    // The text reads 3 after 2.5 s. By 5.5 s the countdown has run out, an interstitial has been
    // shown and the scene change is under way.
    Seconds(2.5);
    EXPECT_EQ(page._nextLevelCountdownText->GetText(), "3");
    Seconds(3.0);
    EXPECT_EQ(ads->interstitials, 1);
    EXPECT_TRUE(ControllerManager::Instance()->SceneLoadingController->IsChangingScene());
}

// The best score of 40 is kept above the run's 17, so a mix-up of the two texts would show.
TEST_F(InLevelPopupsTest, TheEndlessEndPopupComesBackWithTheSameScoreAfterTheLeaderboard) {
    User().SetUserHighScore(40);
    Popups().ShowInfinityLevelEndPopup(std::make_shared<InfinityLevelEndPopupArgs>(17));
    Seconds(0.5);
    InfinityLevelEndPopup* end = Active<InfinityLevelEndPopup>();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->_currentScoreText->GetText(), "17");
    EXPECT_EQ(end->_bestScoreText->GetText(), "Best 40");
    // The badge is compared with the popup's own rule, because the test does not set the total
    // scores that decide it.
    EXPECT_EQ(end->_leaderboardRankUp->GetGameObject().ActiveSelf(),
              end->CheckLeaderboardRankUpShowRequirement());
    EXPECT_EQ(Press("Body/LeaderboardButton"), engine::InputResult::Handled);
    Seconds(0.5);
    ASSERT_EQ(standIns, std::vector<std::string>{"LeaderboardPopup"});
    Active<StandInPopup>()->CloseWithAction();
    Seconds(0.5);
    ASSERT_NE(Active<InfinityLevelEndPopup>(), nullptr);
    // The score has to survive the close of the first popup and be handed to the one opened after
    // the leaderboard.
    EXPECT_EQ(Active<InfinityLevelEndPopup>()->Score(), 17);
    EXPECT_EQ(Press("Body/CloseButton"), engine::InputResult::Handled);
    EXPECT_GT(FramesUntilScene(EmptySceneName), 0);
    EXPECT_EQ(ads->interstitials, 1);
}

// The purchase popup the level's popup content builds, selling one power-up.
TEST_F(InLevelPopupsTest, ThePurchasePopupSellsOneAndClosesOnceBought) {
    // The stock starts at 0 so that preparing the power-up opens the purchase popup. Gold is set
    // to the price plus 5, so one purchase leaves exactly 5 and a second charge could not pass
    // unnoticed.
    PowerUpController& powerUps = *ControllerManager::Instance()->PowerUpController;
    // Looks the amount up anew at each call, so the check after the purchase does not read an old
    // value.
    const auto stock = [&] {
        return powerUps.GetAppropriatePowerUpDataFromType(PowerUpTypes::RandomLaser)->powerUpAmount;
    };
    User().SetPowerUpAmount(PowerUpTypes::RandomLaser, 0);
    const PowerUpConfig config = *powerUps.GetAppropriatePowerUpConfigFromType(PowerUpTypes::RandomLaser);
    User().SetGold(config.PowerUpRequiredGoldAmount + 5);
    powerUps.PreparePowerUp(PowerUpTypes::RandomLaser);
    Seconds(0.6);
    auto* popup = Active<BuyPowerUpPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Type(), PowerUpTypes::RandomLaser);
    EXPECT_EQ(popup->_powerUpNameText->GetText(), config.PowerUpName);
    EXPECT_EQ(popup->_powerUpRequiredGoldAmountText->GetText(),
              std::to_string(config.PowerUpRequiredGoldAmount));
    EXPECT_EQ(Press("Body/BuyButton"), engine::InputResult::Handled);
    Seconds(0.6);
    EXPECT_FALSE(Popups().IsPopupActive());
    EXPECT_EQ(stock(), 1);
    EXPECT_EQ(User().GetGold(), 5);
}

}  // namespace
}  // namespace quendle
