/*
 * Plays the gameplay scene through the fixture and checks it from outside: a whole volley from tap
 * to rest, the objects the scene must contain, a power-up, and what happens when a level cannot
 * start or comes to an end. The tests queue pointer input or call the controllers directly, then
 * step frames by hand and look at the world. A test that needs a fresh engine in the middle calls
 * TearDown and SetUp itself.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/Input.h"
#include "game/board/BallController.h"
#include "game/field/LevelController.h"
#include "game/gameplay/BallVolley.h"
#include "game/gameplay/GameplayFixture.h"
#include "game/gameplay/LevelEndFlow.h"
#include "game/records/PowerUpTypes.h"

namespace quendle {
namespace {

class GameplaySceneBuilderTest : public GameplayFixture {
protected:
    // Boots the level, aims through the pointer and plays one volley; the frames it took and the
    // new leader position.
    std::pair<int, float> PlayOneVolley(int level) {
        GamePlaySceneController& scene = Boot(level);
        const engine::Vector2 aim = ScreenPointOf({-1.3f, 0.5f});
        // Down and up at the same point make a tap. The point lies inside the board: x -1.3 is
        // between the walls at 3.2175 on either side, and y 0.5 is above the warning line at -2.5.
        engine::Input::QueuePointer(engine::PointerAction::Down, aim);
        engine::Input::QueuePointer(engine::PointerAction::Up, aim);
        Engine().StepFrames(3);
        EXPECT_TRUE(scene.BallVolley->IsShooting);
        int frames = 0;
        // Balls may still be gliding once shooting is over, so both must end before the leader's
        // position is final. The bound of 5000 frames turns a volley that never rests into a
        // failure instead of a hang.
        while ((scene.BallVolley->IsShooting || scene.BallVolley->IsBallsGliding()) && frames < 5000) {
            Engine().Step();
            ++frames;
        }
        EXPECT_EQ(scene.BallVolley->ReturnedBallCount(), scene.BallVolley->BallCount());
        return {frames, scene.BallVolley->GetLeaderBallPosition().x};
    }
};

TEST_F(GameplaySceneBuilderTest, AShippedLevelPlaysAVolleyFromTapToRestTheSameEachRun) {
    const auto first = PlayOneVolley(12);
    EXPECT_GT(first.first, 20);
    // A count of 5000 would mean that the loop gave up before the balls came to rest.
    EXPECT_LT(first.first, 5000);
    TearDown();
    SetUp();
    const auto second = PlayOneVolley(12);
    // The pair is compared exactly, the float included, so the smallest drift between two runs
    // fails the test.
    EXPECT_EQ(first, second);
}

TEST_F(GameplaySceneBuilderTest, TheSceneHasItsWallsBottomAndAreas) {
    Boot(1);
    EXPECT_NE(World().FindWithTag("Bottom"), nullptr);
    EXPECT_NE(World().FindWithTag("FailArea"), nullptr);
    EXPECT_NE(World().FindWithTag("WarningArea"), nullptr);
    EXPECT_NE(engine::Camera::Main(), nullptr);
    // The wall's layer differs from the builder's AreaLayer, which is 10.
    EXPECT_EQ(World().Find("Board/TopWall")->Layer(), 9);
}

TEST_F(GameplaySceneBuilderTest, ALevelWithoutARecordIsNotStartedAndLeadsBackToTheMenu) {
    GamePlaySceneController::EditorLevel = 5000;
    Engine().Boot(GameplaySceneName);
    Engine().StepFrames(2);
    EXPECT_EQ(Engine().Scenes().ActiveScene().name, MenuSceneName);
    EXPECT_TRUE(_log.Contains("not playable"));
    EXPECT_TRUE(World().FindObjectsOfType<BallController>().empty());
}

TEST_F(GameplaySceneBuilderTest, TheRandomLaserPowerUpPlacesItsThreeLasersOnThePlayingArea) {
    for (int seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        GamePlaySceneController& scene = Boot(1);
        // Seeded after the boot, so random draws made while the level loads cannot shift the ones
        // under test.
        engine::Random::InitState(seed);
        const std::size_t before = scene.LevelController->GetBlocksPositions().size();
        ASSERT_TRUE(scene.PowerUpPrepared(PowerUpTypes::RandomLaser));
        // Cells above the playing area hold hidden blocks that would never be hit.
        EXPECT_EQ(scene.LevelController->GetBlocksPositions().size(), before + 3);
        TearDown();
        SetUp();
    }
}

TEST_F(GameplaySceneBuilderTest, EndsOfALevelAreDroppedWhilePaused) {
    GamePlaySceneController& scene = Boot(2);
    scene.SetIsGamePaused(true);
    scene.LevelEndFlow->OnLevelCompleted();
    scene.LevelEndFlow->OnLevelFailed();
    // Neither call may leave a trace: a fail counted during the pause would make the amount below
    // 2 instead of 1.
    EXPECT_FALSE(scene.IsGameEnd);
    EXPECT_EQ(scene.LevelEndFlow->ConsecutiveFailAmountInLevel(), 0);
    scene.SetIsGamePaused(false);
    // A designer's level under test reloads the scene on a fail, without popups.
    scene.LevelEndFlow->OnLevelFailed();
    EXPECT_TRUE(scene.IsGameEnd);
    EXPECT_EQ(scene.LevelEndFlow->ConsecutiveFailAmountInLevel(), 1);
    // No frame is stepped after the fail, so the reload is still pending here.
    EXPECT_TRUE(Engine().Scenes().HasPendingLoad());
}

TEST_F(GameplaySceneBuilderTest, TheWarningPulsesWhileBricksAreNearTheFailLine) {
    GamePlaySceneController& scene = Boot(2);
    engine::Animator& warning = *scene.WarningAnimator;
    EXPECT_EQ(warning.CurrentState(), "Default");
    scene.OnWarningStateUpdated(true);
    EXPECT_EQ(warning.CurrentState(), "Warning");
    Engine().StepFrames(25);
    EXPECT_GT(World().Find("Warning")->GetComponent<engine::SpriteRenderer>()->GetColor().a, 0.2f);
    scene.OnWarningStateUpdated(false);
    // The state is read only after these frames, since the warning needs time to fade back to an
    // alpha of 0.
    Engine().StepFrames(20);
    EXPECT_EQ(warning.CurrentState(), "Default");
    EXPECT_FLOAT_EQ(World().Find("Warning")->GetComponent<engine::SpriteRenderer>()->GetColor().a, 0.0f);
}

}  // namespace
}  // namespace quendle
