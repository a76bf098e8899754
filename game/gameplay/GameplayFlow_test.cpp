/*
 * Drives whole gameplay scenes frame by frame and checks what a win, a loss or a power-up does to
 * the profile, the lives and the scene that follows. Play builds the controller locator, sets the
 * profile's level and boots the scene; the tests then call the level-end flow directly instead of
 * shooting balls. Scene changes take frames, so tests keep the old scene's address and step until
 * Scene() differs. Tests with several cases rebuild the world through TearDown and SetUp, though
 * stored profile values carry over. Popups are absent unless requested, and then a recording popup
 * notes its arguments.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/Files.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/LevelRecords.h"
#include "game/core/ControllerManager.h"
#include "game/field/BrickController.h"
#include "game/field/LevelController.h"
#include "game/gameplay/BallVolley.h"
#include "game/gameplay/GameplayFixture.h"
#include "game/gameplay/LevelEndFlow.h"
#include "game/gameplay/PowerUpUI.h"
#include "game/laser_rush/LaserRushController.h"
#include "game/meta/lives/LifeController.h"
#include "game/meta/popups/LevelResultPopupArgs.h"
#include "game/meta/popups/NoMovesPopupArgs.h"
#include "game/meta/popups/Popup.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/popups/RateUsPopupArgs.h"
#include "game/meta/powerups/PowerUpController.h"
#include "game/meta/profile/SessionDataController.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/quests/QuestController.h"

namespace quendle {
namespace {

// What a popup was shown with: the no-moves offer's fail count and continue, or a level-end
// popup's level and type.
struct ShownPopup {
    std::string kind;
    int number = 0;
    std::function<void()> onContinue;
};

class RecordingPopup final : public Popup {
public:
    // Points at the running fixture's list while popups are in use; null turns recording off. The
    // popups are created from a template, so a test has no handle on them and the records go
    // through this static. It outlives the fixture object, so TearDown must reset it or it would
    // dangle.
    static inline std::vector<ShownPopup>* Shown = nullptr;

    void ArrangePopup(PopupArgs& popupArgs) override {
        if (Shown == nullptr) {
            return;
        }
        if (auto* offer = dynamic_cast<NoMovesPopupArgs*>(&popupArgs)) {
            Shown->push_back({"NoMoves", offer->ConsecutiveFailAmountInLevel, offer->OnRewardedWatched});
        } else if (auto* end = dynamic_cast<LevelResultPopupArgs*>(&popupArgs)) {
            // Indexed by the enum's numeric value, so the names must stay in the order of
            // LevelEndPopupType: 0 is read as LevelFail, 1 as LevelSuccess, 2 as LevelComing.
            const char* kinds[] = {"LevelFail", "LevelSuccess", "LevelComing"};
            Shown->push_back({kinds[static_cast<int>(end->LevelEndPopupType)], end->Level, nullptr});
        } else if (dynamic_cast<RateUsPopupArgs*>(&popupArgs) != nullptr) {
            Shown->push_back({"RateUs", 0, nullptr});
        }
    }
};

// The gameplay scene in normal play: a locator with the profile and the lives, kept across
// scenes as the starter scene keeps it, and a fresh profile at the level given.
class GameplayFlowTest : public GameplayFixture {
protected:
    void SetUp() override {
        shown.clear();
        GameplayFixture::SetUp();
    }

    void TearDown() override {
        GameplayFixture::TearDown();
        RecordingPopup::Shown = nullptr;
    }

    // Returns the booted scene's controller, which stays usable until the scene is left. The
    // locator must be filled and the profile level set before Boot, because the scene takes them
    // up as it starts. The session member is set only with withSession, so tests that use it must
    // ask for it.
    GamePlaySceneController& Play(int profileLevel, bool withPopups = false, bool withSession = false) {
        engine::GameObject& root = World().CreateObject("ControllerManager");
        auto& locator = root.AddComponent<ControllerManager>();
        user = &World().CreateObject("UserController", &root).AddComponent<UserController>();
        lives = &World().CreateObject("LifeController", &root).AddComponent<LifeController>();
        locator.UserController = *user;
        locator.LifeController = *lives;
        powerUps = &World().CreateObject("PowerUpController", &root).AddComponent<PowerUpController>();
        locator.PowerUpController = *powerUps;
        locator.QuestController =
            World().CreateObject("QuestController", &root).AddComponent<QuestController>();
        rush = &World().CreateObject("LaserRushController", &root).AddComponent<LaserRushController>();
        locator.LaserRushController = *rush;
        if (withSession) {
            session =
                &World().CreateObject("SessionDataController", &root).AddComponent<SessionDataController>();
            locator.SessionDataController = *session;
        }
        // The controllers are children of this root, so keeping it carries them along when a win
        // or a loss loads the next scene.
        World().DontDestroyOnLoad(root);
        if (withPopups) {
            WithPopups();
        }
        user->InitUser([] {});
        user->SetUserLevel(profileLevel);
        Engine().Boot(GameplaySceneName);
        Engine().Step();
        return *World().FindObjectOfType<GamePlaySceneController>();
    }

    // Null while no gameplay scene exists, as in the menu. Waiting for a replay therefore tests
    // for non-null and a new address, whereas waiting for either outcome tests the address alone,
    // so null counts as having left.
    GamePlaySceneController* Scene() { return World().FindObjectOfType<GamePlaySceneController>(); }

    // A popup controller on the locator whose no-moves, level-end and rate-us kinds show the
    // recording popup.
    void WithPopups() {
        RecordingPopup::Shown = &shown;
        World().Templates().Register("RecordingPopup", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<engine::CanvasGroup>();
            root.AddComponent<RecordingPopup>();
        });
        engine::GameObject& canvas = World().CreateObject("PopupCanvas", World().Find("ControllerManager"));
        popups = &canvas.AddComponent<PopupController>();
        popups->PopupCanvas = canvas.AddComponent<engine::Canvas>();
        popups->SafeArea = World().CreateObject("SafeArea", &canvas).AddComponent<engine::RectTransform>();
        engine::GameObject& dark = World().CreateObject("DarkImage", &canvas);
        popups->DarkImage = dark.AddComponent<engine::Image>();
        dark.SetActive(false);
        for (std::string* kind :
             {&popups->RewardedPopup, &popups->LevelFailedPopup, &popups->LevelSuccessPopup,
              &popups->NewLevelsComingSoonPopup, &popups->RateUsPopup}) {
            *kind = "RecordingPopup";
        }
        World().Find("ControllerManager")->GetComponent<ControllerManager>()->PopupController = *popups;
    }

    std::vector<ShownPopup> shown;
    PopupController* popups = nullptr;

    UserController* user = nullptr;
    LifeController* lives = nullptr;
    SessionDataController* session = nullptr;
    PowerUpController* powerUps = nullptr;
    LaserRushController* rush = nullptr;
};

// Wins three levels in a row from level 5, so the last scene plays 5 + 3 = 8. The tier is set in
// both the profile and the session before the first win, and the profile's value must come through
// unchanged.
TEST_F(GameplayFlowTest, TheSwitchedOffLaserRushStartsEveryLevelAtOnceAndLeavesTheTierAfterWins) {
    GamePlaySceneController* scene = &Play(5, false, true);
    user->SetLaserRushTier(LaserRushTiers::OneLaser);
    session->SetCurrentLaserRushTier(LaserRushTiers::OneLaser);
    for (int win = 0; win < 3; ++win) {
        EXPECT_TRUE(scene->IsLevelStarted);
        // Past the pool warm-up, whose stages wait real time.
        for (int frame = 0; frame < 60; ++frame) {
            Engine().Step();
        }
        scene->LevelEndFlow->OnLevelCompleted();
        GamePlaySceneController* won = scene;
        ASSERT_TRUE(StepUntil([&] { return Scene() != nullptr && Scene() != won; }, 200));
        Engine().Step();
        scene = Scene();
    }
    EXPECT_EQ(scene->CurrentLevel(), 8);
    EXPECT_EQ(user->GetLaserRushTier(), LaserRushTiers::OneLaser);
    EXPECT_FALSE(_log.Contains("LaserRushParticle"));
    EXPECT_FALSE(_log.Contains("laser-rush"));
}

// Entering the level costs a life at once, so a full 5 reads 4 right after Play, and the win gives
// it back. The profile changes are checked with no frame in between, which requires
// OnLevelCompleted to store them itself and not leave them to the scene change.
TEST_F(GameplayFlowTest, AWinGivesTheLifeBackStoresTheNextLevelAndMovesOnToIt) {
    GamePlaySceneController& scene = Play(5);
    EXPECT_EQ(scene.CurrentLevel(), 5);
    EXPECT_EQ(scene.BallVolley->TotalBallPower(), 5);
    EXPECT_EQ(lives->GetCurrentLife(), 4);
    EXPECT_EQ(user->GetLastLevelTryCount(), 1);
    EXPECT_EQ(user->GetMaxPlayedLevel(), 5);

    // Sets the counter directly, as no brick is broken in this test. The total reaches the quest
    // when the scene goes, so the check at the end also guards against it being reported twice,
    // which would give 24.
    scene.LevelController->SetExplodeBrickCount(12);
    scene.LevelEndFlow->OnLevelCompleted();
    EXPECT_TRUE(scene.IsGameEnd);
    EXPECT_EQ(user->GetUserLevel(), 6);
    EXPECT_EQ(user->GetLastLevelTryCount(), 0);
    EXPECT_EQ(lives->GetCurrentLife(), 5);
    // Without the level-success popup the game goes on as its next button would.
    ASSERT_TRUE(StepUntil([&] { return Scene() != nullptr && Scene() != &scene; }, 200));
    Engine().Step();
    EXPECT_EQ(Scene()->CurrentLevel(), 6);
    // The field left with the scene and reported its bricks to the quest once.
    EXPECT_EQ(user->GetDestroyBricksQuest()->currentDestroyAmount, 12);
}

// A win stores the next level, so level 19 is the case that lands on 20, a multiple of twenty.
// Level 5 lands on 6 and plays on, unless a quest chest is waiting.
TEST_F(GameplayFlowTest,
       WithoutTheSuccessPopupAWinGoesToTheMenuAtEveryTwentiethLevelOrForAWaitingQuestChest) {
    struct Case {
        int level;
        bool chestWaits;
        std::string_view next;
    };
    for (const Case c :
         {Case{5, false, GameplaySceneName}, Case{5, true, MenuSceneName}, Case{19, false, MenuSceneName}}) {
        SCOPED_TRACE(std::to_string(c.level) + (c.chestWaits ? ", chest waits" : ""));
        GamePlaySceneController& scene = Play(c.level, false, true);
        session->SetShouldReturnMainMenuForChest(c.chestWaits);
        scene.LevelEndFlow->OnLevelCompleted();
        ASSERT_TRUE(StepUntil([&] { return Scene() != &scene; }, 200));
        EXPECT_EQ(Engine().Scenes().ActiveScene().name, c.next);
        TearDown();
        SetUp();
    }
}

// Level 1200 is the last campaign level: the win stores 1201, and a scene started at that profile
// level plays endless, with CurrentLevel 0 and 50 balls. The mode belongs to the scene and does
// not follow the profile while it runs, so the old scene still answers false after the win.
TEST_F(GameplayFlowTest, WinningLevel1200LeadsToTheEndlessMode) {
    GamePlaySceneController& last = Play(1200);
    last.LevelEndFlow->OnLevelCompleted();
    EXPECT_EQ(user->GetUserLevel(), 1201);
    // The scene still plays level 1200 (its HUD keeps the campaign buttons) until it is left.
    EXPECT_FALSE(last.PlaysEndless());
    ASSERT_TRUE(StepUntil([&] { return Scene() != nullptr && Scene() != &last; }, 200));
    Engine().Step();
    GamePlaySceneController& endless = *Scene();
    EXPECT_TRUE(endless.IsInfiniteLevel());
    EXPECT_TRUE(endless.PlaysEndless());
    EXPECT_EQ(endless.CurrentLevel(), 0);
    EXPECT_EQ(endless.BallVolley->TotalBallPower(), 50);
    EXPECT_EQ(endless.BallVolley->BallCount(), 50);
    // The endless HUD has no power-ups: the game-mechanic buttons show from the start.
    engine::Transform& canvas = World().Find("GameplayCanvas")->GetTransform();
    EXPECT_TRUE(canvas.Find("BottomPanel/GameMechanicButtons")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(canvas.Find("BottomPanel/PowerUpButtons")->GetGameObject().ActiveSelf());
    // An endless end keeps the best score; the one continue is offered before the end popup.
    endless.LevelEndFlow->OnInfiniteLevelEnd(7, 30);
    EXPECT_EQ(user->GetUserHighScore(), 7);
    EXPECT_EQ(endless.LevelEndFlow->ConsecutiveFailAmountInLevel(), 1);
}

// The HUD builder places both button groups at a height of 24, and room for the banner adds
// another 24. Levels 10 and 11 are the two sides of the limit from which a banner would show, and
// removed ads keep the buttons low at level 11 too.
TEST_F(GameplayFlowTest, TheBottomButtonsRestHigherWhereABannerWouldShow) {
    struct Case {
        bool adsRemoved;
        int level;
        float restY;
    };
    for (const Case c : {Case{false, 11, 48.0f}, Case{true, 11, 24.0f}, Case{false, 10, 24.0f}}) {
        SCOPED_TRACE(std::to_string(c.level) + (c.adsRemoved ? ", ads removed" : ""));
        // Built by hand rather than through Play, because ads must be marked as removed before the
        // scene boots and Play leaves no gap between creating the profile and booting.
        engine::GameObject& root = World().CreateObject("ControllerManager");
        auto& locator = root.AddComponent<ControllerManager>();
        user = &World().CreateObject("UserController", &root).AddComponent<UserController>();
        locator.UserController = *user;
        user->InitUser([] {});
        user->SetAdsRemoved(c.adsRemoved);
        user->SetUserLevel(c.level);
        Engine().Boot(GameplaySceneName);
        Engine().Step();
        engine::Transform& canvas = World().Find("GameplayCanvas")->GetTransform();
        for (const char* group : {"BottomPanel/PowerUpButtons", "BottomPanel/GameMechanicButtons"}) {
            EXPECT_FLOAT_EQ(canvas.Find(group)
                                ->GetGameObject()
                                .GetComponent<engine::RectTransform>()
                                ->AnchoredPosition()
                                .y,
                            c.restY)
                << group;
        }
        TearDown();
        SetUp();
    }
}

// The menu is registered as an empty scene, so nothing in it can start gameplay again. The load
// counter must still read 1 after 100 frames, which is Play's own load.
TEST_F(GameplayFlowTest, AProfileLevelThatCannotBePlayedGoesBackToTheMenuAndStaysThere) {
    Engine().Scenes().Register(std::string(MenuSceneName), [](engine::World&) {});
    // A designer's copy of level 5 without a brick: the level can never be won or lost.
    LevelDTO empty;
    empty.level = 5;
    engine::Preferences::Current().SetString(LevelRecords::PreferenceKey(5), LevelRecords::Write(empty));
    int gameplayLoads = 0;
    auto counting =
        Engine().Scenes().SceneLoaded.Connect([&](const engine::Scene& scene, engine::LoadSceneMode) {
            gameplayLoads += scene.name == GameplaySceneName ? 1 : 0;
        });
    Play(5);
    Engine().StepFrames(100);
    EXPECT_EQ(Engine().Scenes().ActiveScene().name, MenuSceneName);
    EXPECT_EQ(gameplayLoads, 1);
    EXPECT_TRUE(_log.Contains("level not playable"));
    EXPECT_EQ(GamePlaySceneController::LeftUnplayableLevel, 5);
}

// Without popups the no-moves offer is logged as skipped once its delay is over. After 7 frames
// 0.14 s have passed, short of 0.15, and after 9 frames 0.18 s, so the log line must appear
// between the two checks. The fail itself leaves the lives at 4; the drop to 3 comes from starting
// the replay.
TEST_F(GameplayFlowTest, AFailWaitsAFractionOfASecondKeepsTheLifeAndReplays) {
    GamePlaySceneController& scene = Play(3);
    scene.LevelEndFlow->OnLevelFailed();
    EXPECT_TRUE(scene.IsGameEnd);
    EXPECT_EQ(scene.LevelEndFlow->ConsecutiveFailAmountInLevel(), 1);
    EXPECT_FALSE(_log.Contains("the no-moves offer skipped"));
    // 0.15 s of game time at 20 ms a frame.
    Engine().StepFrames(7);
    EXPECT_FALSE(_log.Contains("the no-moves offer skipped"));
    Engine().StepFrames(2);
    EXPECT_TRUE(_log.Contains("the no-moves offer skipped"));
    EXPECT_EQ(lives->GetCurrentLife(), 4);
    EXPECT_EQ(user->GetUserLevel(), 3);
    ASSERT_TRUE(StepUntil([&] { return Scene() != nullptr && Scene() != &scene; }, 200));
    Engine().Step();
    EXPECT_EQ(Scene()->CurrentLevel(), 3);
    EXPECT_EQ(lives->GetCurrentLife(), 3);
}

// The choice depends on the lives left after the run: with none left, the menu follows instead of
// a replay. Level 1201 stands for the endless mode, which ends through its own method but follows
// the same rule.
TEST_F(GameplayFlowTest, WithoutResultPopupsALostRunIsReplayedOnlyWhileALifeIsLeft) {
    struct Case {
        bool endless;
        bool lastLife;
        std::string_view next;
    };
    for (const Case c : {Case{false, false, GameplaySceneName}, Case{false, true, MenuSceneName},
                         Case{true, false, GameplaySceneName}, Case{true, true, MenuSceneName}}) {
        SCOPED_TRACE(std::string(c.endless ? "endless" : "campaign") + (c.lastLife ? ", last life" : ""));
        GamePlaySceneController& scene = Play(c.endless ? 1201 : 3);
        ASSERT_EQ(scene.IsInfiniteLevel(), c.endless);
        // The profile (and its lives) carries over from the case before: set them here.
        lives->FullLife();
        // Play has already taken this run's life, so the count is set after it; otherwise the
        // start itself would change the number under test.
        if (c.lastLife) {
            lives->LooseLife(lives->GetCurrentLife());
        }
        if (c.endless) {
            scene.LevelEndFlow->OnInfiniteLevelEnd(3, 10);
        } else {
            scene.LevelEndFlow->OnLevelFailed();
        }
        ASSERT_TRUE(StepUntil([&] { return Scene() != &scene; }, 200));
        EXPECT_EQ(Engine().Scenes().ActiveScene().name, c.next);
        TearDown();
        SetUp();
    }
}

// Plays two fails in one scene. The recorded count goes 1, then 2, so a continue does not reset
// it. The loop calls the recorded continue itself, in place of a player finishing the rewarded
// video.
TEST_F(GameplayFlowTest, TheNoMovesOfferCountsTheFailsAndItsContinueLetsThePlayerAimAgain) {
    GamePlaySceneController& scene = Play(3, true);
    for (int fail = 1; fail <= 2; ++fail) {
        scene.LevelEndFlow->OnLevelFailed();
        Engine().StepFrames(10);
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(fail));
        EXPECT_EQ(shown.back().kind, "NoMoves");
        EXPECT_EQ(shown.back().number, fail);
        EXPECT_TRUE(popups->IsPopupActive());
        const int step = scene.LevelController->CurrentStep();
        shown.back().onContinue();
        Engine().StepFrames(15);
        EXPECT_EQ(scene.LevelController->CurrentStep(), step - 1);
        EXPECT_FALSE(scene.IsGameEnd);
        EXPECT_FALSE(scene.BallVolley->IsShooting);
        popups->CloseActivePopupImmediate(nullptr);
        Engine().Step();
    }
    // A continue plays on the same life.
    EXPECT_EQ(lives->GetCurrentLife(), 4);
}

// PreparePowerUp reaches the scene that listens, which applies the power-up; the stock goes from 3
// to 2 when it took effect. No frame is stepped between the call and the checks, so the whole
// exchange has to happen inside the call.
TEST_F(GameplayFlowTest, APreparedPowerUpIsAppliedByTheSceneAndSpentOnlyWhenItTookEffect) {
    GamePlaySceneController& scene = Play(30);
    const auto stock = [this](PowerUpTypes type) {
        return powerUps->GetAppropriatePowerUpDataFromType(type)->powerUpAmount;
    };
    const std::vector<BrickController*> bricks = scene.LevelController->GetVisibleBrickControllers();
    ASSERT_FALSE(bricks.empty());
    const int health = bricks[0]->Health;
    // Thunder takes half the health, rounded up: 7 loses 4 and keeps 3. At 2 it leaves 1, but at 1
    // it would leave 0, and the brick read again below might be gone.
    ASSERT_GT(health, 1);
    powerUps->PreparePowerUp(PowerUpTypes::Thunder);
    EXPECT_EQ(stock(PowerUpTypes::Thunder), 2);
    EXPECT_EQ(bricks[0]->Health, health - (health + 1) / 2);
    powerUps->PreparePowerUp(PowerUpTypes::DoubleBalls);
    EXPECT_EQ(stock(PowerUpTypes::DoubleBalls), 2);
    EXPECT_GT(scene.BallVolley->ExtraBallCount(), 0);

    // A scene that is gone no longer listens.
    Engine().Scenes().Register(std::string(MenuSceneName), [](engine::World&) {});
    // The power-up controller hangs from the kept root and lives on in the menu, so the last call
    // reaches a working controller with no scene to apply it, and the stock stays at 3.
    Engine().Scenes().LoadScene(MenuSceneName);
    Engine().StepFrames(3);
    powerUps->PreparePowerUp(PowerUpTypes::RandomLaser);
    EXPECT_EQ(stock(PowerUpTypes::RandomLaser), 3);
}

// Covers the locked and the unlocked look by booting twice, at level 1 and at level 30. The lambda
// looks the button up afresh on each call, so it serves both worlds.
TEST_F(GameplayFlowTest, ThePowerUpButtonsShowLockOrStockAndAreUsableOnlyOnceTheLevelHasStarted) {
    const auto button = [this](const char* type) {
        return World()
            .Find("GameplayCanvas")
            ->GetTransform()
            .Find(std::string("BottomPanel/PowerUpButtons/PowerUp") + type)
            ->GetGameObject()
            .GetComponent<PowerUpUI>();
    };
    // Level 1: every power-up is still locked and shows its level.
    Play(1);
    Engine().StepFrames(3);
    for (const char* type : {"Thunder", "DoubleBalls", "RandomLaser"}) {
        PowerUpUI& ui = *button(type);
        EXPECT_FALSE(ui.IsPowerUpUnlocked()) << type;
        EXPECT_FALSE(ui._usePowerUpButton->Interactable()) << type;
        // What the player sees: the button with its lock and level, not its picture or stock.
        EXPECT_TRUE(ui.GetGameObject().ActiveInHierarchy()) << type;
        EXPECT_TRUE(ui._lockImage->ActiveInHierarchy()) << type;
        EXPECT_TRUE(ui._powerUpRequiredLevelText->GetGameObject().ActiveInHierarchy()) << type;
        EXPECT_FALSE(ui._powerUpImage->GetGameObject().ActiveInHierarchy()) << type;
        EXPECT_FALSE(ui._powerUpAmountTransform->ActiveInHierarchy()) << type;
        const int level =
            powerUps->GetAppropriatePowerUpConfigFromType(ui._powerUpType)->PowerUpRequiredLevelToOpen;
        EXPECT_EQ(ui._powerUpRequiredLevelText->GetText(), "LVL " + std::to_string(level));
    }
    TearDown();
    SetUp();

    GamePlaySceneController& scene = Play(30);
    user->SetPowerUpAmount(PowerUpTypes::Thunder, 0);
    engine::GameObject& group = button("Thunder")->GetGameObject().GetTransform().Parent()->GetGameObject();
    // Shown again before the level has started: the buttons wait.
    scene.IsLevelStarted = false;
    group.SetActive(false);
    group.SetActive(true);
    Engine().StepFrames(3);
    EXPECT_FALSE(button("DoubleBalls")->_usePowerUpButton->Interactable());
    EXPECT_EQ(button("Thunder")->_powerUpAmountText->GetText(), "+");
    scene.IsLevelStarted = true;
    Engine().StepFrames(2);
    PowerUpUI& doubleBalls = *button("DoubleBalls");
    EXPECT_TRUE(doubleBalls._usePowerUpButton->Interactable());
    EXPECT_EQ(doubleBalls._powerUpAmountText->GetText(), "3");
    EXPECT_TRUE(doubleBalls._powerUpImage->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(doubleBalls._powerUpAmountTransform->ActiveInHierarchy());
    EXPECT_FALSE(doubleBalls._lockImage->ActiveInHierarchy());
    // Double balls once per aim: off after use with stock left, back when the group is shown again.
    doubleBalls.OnPowerUpButtonClicked();
    EXPECT_EQ(doubleBalls._powerUpAmountText->GetText(), "2");
    EXPECT_FALSE(doubleBalls._usePowerUpButton->Interactable());
    group.SetActive(false);
    group.SetActive(true);
    Engine().StepFrames(2);
    EXPECT_TRUE(doubleBalls._usePowerUpButton->Interactable());
}

// popupLevel is compared with ShownPopup's number, so it is 0 for the rate-us popup, which records
// no level, and for the coming-soon popup, whose arguments carry 0.
struct ResultCase {
    int level;
    const char* popup;
    int popupLevel;
};

// Levels 6 and 43 sit just outside the rate-us levels 7 and 42, to catch a rule that is off by
// one. One frame after the win is enough, as a win's popup has no delay like that of the no-moves
// offer.
TEST_F(GameplayFlowTest, AWinShowsTheRateUsPopupAtItsLevelsAndOtherwiseTheSuccessOrComingSoonPopup) {
    const std::vector<ResultCase> cases{{6, "LevelSuccess", 6},
                                        {7, "RateUs", 0},
                                        {42, "RateUs", 0},
                                        {43, "LevelSuccess", 43},
                                        {1200, "LevelComing", 0}};
    for (const ResultCase& c : cases) {
        TearDown();
        SetUp();
        GamePlaySceneController& scene = Play(c.level, true);
        scene.LevelEndFlow->OnLevelCompleted();
        Engine().Step();
        ASSERT_EQ(shown.size(), 1u) << c.level;
        EXPECT_EQ(shown[0].kind, c.popup) << c.level;
        EXPECT_EQ(shown[0].number, c.popupLevel) << c.level;
    }
}

struct TierCase {
    int tier;
    int lost;
    int after;
};

// Tier 5 after a loss becomes (5 + 1) / 2 = 3. Rounding up keeps tier 1 at 1, while 0 stays 0;
// with no loss the tier goes up by one, as from 4 to 5. The function is static, so no fixture or
// world is needed.
TEST(DifficultyTierTest, AWinHalvesTheTierRoundingUpAfterALossAndRaisesItOtherwise) {
    const std::vector<TierCase> cases{{5, 1, 3}, {1, 2, 1}, {0, 1, 0}, {4, 0, 5}, {0, 0, 1}};
    for (const TierCase& c : cases) {
        EXPECT_EQ(LevelEndFlow::NextDifficultyTier(c.tier, c.lost), c.after)
            << c.tier << " after " << c.lost << " losses";
    }
}

}  // namespace
}  // namespace quendle
