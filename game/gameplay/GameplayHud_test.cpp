/*
 * Runs the gameplay scene through GameplayFixture and checks that its HUD agrees with the ball
 * volley, the level field and the level-end flow. A fixture test boots a level, steps the engine
 * once, drives a controller directly and then reads widgets by their path under GameplayCanvas.
 * Only the mask arithmetic is tested without a scene. The two screen-size tests rebuild the
 * fixture for each height, because the size has to be in place before the level boots.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/QuendleUtil.h"
#include "game/field/BrickController.h"
#include "game/field/LevelController.h"
#include "game/gameplay/BallVolley.h"
#include "game/gameplay/GameplayBrickBarUI.h"
#include "game/gameplay/GameplayFixture.h"
#include "game/gameplay/GameplayProgressBar.h"
#include "game/gameplay/LevelEndFlow.h"

namespace quendle {
namespace {

// One row of the mask table: total and remaining hit points, and the mask width they should give.
struct ProgressCase {
    int total;
    int current;
    float width;
};

// With 100 of 200 hit points gone the width is 0.5 * 3716 + 107 = 1965, and with all gone 3716 +
// 107 = 3823. The 0/0 row is a level without hit points, which must give the minimum width instead
// of dividing by zero.
TEST(GameplayProgressBarTest, MaskWidthFollowsTheHitPointsKnockedOff) {
    const std::vector<ProgressCase> cases{
        {200, 200, 107.0f}, {200, 100, 1965.0f}, {200, 0, 3823.0f}, {0, 0, 107.0f}};
    for (const ProgressCase& c : cases) {
        const engine::Vector2 size = GameplayProgressBar::MaskSize(c.total, c.current);
        EXPECT_FLOAT_EQ(size.x, c.width) << c.total << "/" << c.current;
        EXPECT_FLOAT_EQ(size.y, 252.0f);
    }
}

class GameplayHudTest : public GameplayFixture {
protected:
    // Hidden widgets too: World::Find sees only active objects.
    engine::GameObject& Group(const char* name) {
        // Only the canvas itself has to be active here; the rest of the path is walked from its
        // transform.
        engine::GameObject* canvas = World().Find("GameplayCanvas");
        EXPECT_NE(canvas, nullptr);
        engine::Transform* found = canvas->GetTransform().Find(name);
        EXPECT_NE(found, nullptr) << name;
        return found->GetGameObject();
    }
};

// Exactly one bottom group is expected at a time: power-ups while aiming, game mechanics while
// balls are out. The test goes through a whole volley, ended early by the collect button, to see
// the swap in both directions.
TEST_F(GameplayHudTest, BottomGroupsSwapBetweenAimingAndShootingAndRecallWorks) {
    GamePlaySceneController& scene = Boot(4);
    Engine().Step();
    EXPECT_TRUE(Group("BottomPanel/PowerUpButtons").ActiveSelf());
    EXPECT_FALSE(Group("BottomPanel/GameMechanicButtons").ActiveSelf());

    scene.BallVolley->StartBallShooting({0.3f, 1.0f});
    Engine().StepFrames(30);
    // An ASSERT, since a click on a button in a hidden group would tell nothing about the recall.
    ASSERT_TRUE(Group("BottomPanel/GameMechanicButtons").ActiveSelf());
    EXPECT_FALSE(Group("BottomPanel/PowerUpButtons").ActiveSelf());
    EXPECT_EQ(Ui().Click("GameplayCanvas/BottomPanel/GameMechanicButtons/CollectBallButton"),
              engine::InputResult::Handled);
    // Shooting may have ended while recalled balls are still gliding home, so both must be over
    // before the groups are expected to swap back.
    ASSERT_TRUE(
        StepUntil([&] { return !scene.BallVolley->IsShooting && !scene.BallVolley->IsBallsGliding(); }, 200));
    Engine().StepFrames(30);
    EXPECT_TRUE(Group("BottomPanel/PowerUpButtons").ActiveSelf());
    EXPECT_FALSE(Group("BottomPanel/GameMechanicButtons").ActiveSelf());
}

TEST_F(GameplayHudTest, TheSpeedIndicatorShowsWhileTheRampRuns) {
    GamePlaySceneController& scene = Boot(2);
    Engine().Step();
    scene.BallVolley->UpdateTimeScale(2.0f);
    EXPECT_TRUE(Group("TopPanel/TimeSpeed").ActiveSelf());
    scene.BallVolley->UpdateTimeScale(1.0f);
    EXPECT_FALSE(Group("TopPanel/TimeSpeed").ActiveSelf());
}

// Flight time depends on how many bricks are in the air: 0.9 with ten collected at once, down to
// 0.65 when all have landed. The label must show the landed count, so it is read only after the
// last landing.
TEST_F(GameplayHudTest, ABurstOfTenBricksLengthensTheFlightsAndEachLandingShortensThem) {
    GamePlaySceneController& scene = Boot(12);
    Engine().Step();
    GameplayBrickBarUI& bar = *scene.LevelEndFlow->GameplayBrickBarUI;
    std::vector<BrickController*> bricks = scene.LevelController->GetAllBrickControllers();
    // The loop below indexes ten bricks, so a smaller level has to stop the test here.
    ASSERT_GE(bricks.size(), 10u);
    for (int index = 0; index < 10; ++index) {
        bar.CollectBrick(*bricks[static_cast<std::size_t>(index)]);
    }
    EXPECT_EQ(bar.GetCollectingBrickAmount(), 10);
    EXPECT_NEAR(bar.AnimationDuration(), 0.9f, 1e-4f);
    // The flights run in real time: a paused game does not hold them up.
    scene.SetIsGamePaused(true);
    ASSERT_TRUE(StepUntil([&] { return bar.GetCollectingBrickAmount() == 0; }, 60));
    EXPECT_EQ(bar.CollectedBrickAmount(), 10);
    EXPECT_NEAR(bar.AnimationDuration(), 0.65f, 1e-4f);
    EXPECT_EQ(Group("TopPanel/GameplayBrickBar")
                  .GetTransform()
                  .Find("BrickAmount/Label")
                  ->GetGameObject()
                  .GetComponent<engine::Text>()
                  ->GetText(),
              "10");
}

// Completing the level while a brick is still flying must not choose a result popup yet. The empty
// choice after five frames proves the wait, and the success popup after the landing proves that
// the wait ends.
TEST_F(GameplayHudTest, AWinWaitsUntilTheCollectedBricksHaveLanded) {
    GamePlaySceneController& scene = Boot(12);
    Engine().Step();
    GamePlaySceneController::EditorLevel = 0;
    GameplayBrickBarUI& bar = *scene.LevelEndFlow->GameplayBrickBarUI;
    bar.CollectBrick(*scene.LevelController->GetAllBrickControllers().front());
    scene.LevelEndFlow->OnLevelCompleted();
    Engine().StepFrames(5);
    EXPECT_FALSE(scene.LevelEndFlow->LastResultChoice().has_value());
    ASSERT_TRUE(StepUntil([&] { return bar.GetCollectingBrickAmount() == 0; }, 60));
    // One more step lets the flow notice that the count has dropped to zero.
    Engine().Step();
    // The optional is read on the next line, so an empty one has to end the test first.
    ASSERT_TRUE(scene.LevelEndFlow->LastResultChoice().has_value());
    EXPECT_EQ(scene.LevelEndFlow->LastResultChoice()->popup, LevelResultPopup::LevelSuccess);
}

// Covers the path from a brick's damage through the field's health event to the mask. The expected
// width comes from MaskSize itself, as the formula has its own test above.
TEST_F(GameplayHudTest, TheProgressBarFollowsTheFieldsHitPoints) {
    GamePlaySceneController& scene = Boot(12);
    Engine().Step();
    EXPECT_TRUE(Group("TopPanel/GameplayProgressBar").ActiveSelf());
    EXPECT_EQ(Group("TopPanel/GameplayProgressBar")
                  .GetTransform()
                  .Find("CurrentLevel/Label")
                  ->GetGameObject()
                  .GetComponent<engine::Text>()
                  ->GetText(),
              "12");
    EXPECT_EQ(Group("TopPanel/GameplayProgressBar")
                  .GetTransform()
                  .Find("NextLevel/Label")
                  ->GetGameObject()
                  .GetComponent<engine::Text>()
                  ->GetText(),
              "13");
    LevelController& field = *scene.LevelController;
    BrickController& brick = *field.GetVisibleBrickControllers().front();
    brick.HalveHealth();
    // The mask reaches its width through a 0.2 second tween, so it is compared some frames later
    // and with a tolerance of half a unit.
    Engine().StepFrames(15);
    const engine::Vector2 expected =
        GameplayProgressBar::MaskSize(field.TotalHealth(), field.CurrentHealth());
    // Guards against an empty success: if no hit points were lost, the mask would match at its
    // minimum width without any update.
    EXPECT_LT(field.CurrentHealth(), field.TotalHealth());
    EXPECT_NEAR(Group("TopPanel/GameplayProgressBar")
                    .GetTransform()
                    .Find("ProgressMask")
                    ->GetGameObject()
                    .GetComponent<engine::RectTransform>()
                    ->SizeDelta()
                    .x,
                expected.x, 0.5f);
}

// Checks every pair of the four top-bar widgets for overlap, six pairs for each screen height.
TEST_F(GameplayHudTest, TheTopBarsWidgetsLieApartOnTheDefaultAndUltraWideScreens) {
    for (const int height : {1920, 2520}) {
        SCOPED_TRACE(height);
        // The framework has already run SetUp once and will run TearDown at the end, so a TearDown
        // followed by a SetUp keeps the pairs balanced and gives each height a fresh engine.
        TearDown();
        SetUp();
        Engine().GetScreen().width = 1080;
        Engine().GetScreen().height = height;
        // Comes after the new size and before Boot, so that the level is laid out for this screen
        // and not for the one before.
        QuendleUtil::ResetAspectRatio();
        Boot(12);
        Engine().Step();
        const std::vector<const char*> widgets = {
            "TopPanel/PauseButton",
            "TopPanel/GameplayProgressBar/CurrentLevel",
            "TopPanel/GameplayProgressBar/NextLevel",
            "TopPanel/GameplayBrickBar",
        };
        const auto bounds = [this](const char* path) {
            return Group(path).GetComponent<engine::RectTransform>()->WorldBounds();
        };
        // Starting j at i + 1 skips comparing a widget with itself, which would overlap, and
        // visits each pair once.
        for (std::size_t i = 0; i < widgets.size(); ++i) {
            for (std::size_t j = i + 1; j < widgets.size(); ++j) {
                EXPECT_FALSE(bounds(widgets[i]).Overlaps(bounds(widgets[j])))
                    << widgets[i] << " and " << widgets[j];
            }
        }
        // The bar keeps the middle of the top row and a good part of its width.
        const engine::Rect bar = bounds("TopPanel/GameplayProgressBar");
        const engine::Rect canvas = bounds("TopPanel");
        EXPECT_GT(bar.width, 0.25f * canvas.width);
        EXPECT_NEAR(bar.Center().x, canvas.Center().x, 1.0f);
    }
    // The aspect ratio state is not part of the fixture, so it is reset again to keep the tall
    // screen from reaching later tests.
    QuendleUtil::ResetAspectRatio();
}

// Compares the same level at 1080 x 1920 and 1080 x 2520. The taller screen must widen the field
// of view from 60 to 70.5, move the top panel down by 36 and the bottom panel up by 25, and shrink
// the pause button to 0.9.
TEST_F(GameplayHudTest, AnUltraWideScreenWidensTheViewAndBringsThePanelsIn) {
    const struct {
        int height;
        bool ultraWide;
    } screens[] = {{1920, false}, {2520, true}};
    for (const auto& screen : screens) {
        TearDown();
        SetUp();
        Engine().GetScreen().width = 1080;
        Engine().GetScreen().height = screen.height;
        QuendleUtil::ResetAspectRatio();
        Boot(12);
        Engine().Step();
        const auto anchoredY = [this](const char* path) {
            return Group(path).GetComponent<engine::RectTransform>()->AnchoredPosition().y;
        };
        EXPECT_FLOAT_EQ(engine::Camera::Main()->FieldOfView(), screen.ultraWide ? 70.5f : 60.0f);
        EXPECT_FLOAT_EQ(anchoredY("TopPanel"), screen.ultraWide ? -36.0f : 0.0f);
        EXPECT_FLOAT_EQ(anchoredY("BottomPanel"), screen.ultraWide ? 25.0f : 0.0f);
        EXPECT_FLOAT_EQ(Group("TopPanel/PauseButton").GetTransform().LocalScale().x,
                        screen.ultraWide ? 0.9f : 1.0f);
        // Compared with the flag rather than just expected, so the 1920 pass also proves that the
        // message stays away on a normal screen.
        EXPECT_EQ(_log.Contains("Ultra Wide Screen"), screen.ultraWide);
    }
    QuendleUtil::ResetAspectRatio();
}

}  // namespace
}  // namespace quendle
