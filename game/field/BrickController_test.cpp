/*
 * Tests BrickController through bricks and balls placed by the shared field fixture. Some tests
 * call the damage methods directly, while others let simulated time pass so that contacts, tweens,
 * Update and FixedUpdate do the work. Event listeners record what was raised, and the checks
 * compare those records with the brick's health, flags, colour and position.
 */
#include "game/field/BrickController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/WorldText.h"
#include "game/field/FieldFixture.h"

namespace quendle {
namespace {

class BrickControllerTest : public FieldFixture {};

TEST_F(BrickControllerTest, BigBallReportsOnlyTheHitPointsLeftAndDestroysTheBrickOnce) {
    BrickController& brick = Brick(BlockType::Brick, {0, 0}, 5);
    std::vector<int> hits;
    int explosions = 0;
    brick.OnHit.Add([&hits](int damage) { hits.push_back(damage); });
    brick.OnExplode.Add([&explosions](BrickController&) { ++explosions; });
    // The ball starts below the brick and travels almost straight up into it. Its 100 is far above
    // the 5 hit points, so the recorded hit shows the clamp in Collided.
    Ball({0.0f, -3.0f}, {0.001f, 1.0f}, 100);
    Seconds(1.0);
    EXPECT_EQ(hits, std::vector<int>{5});
    EXPECT_EQ(brick.PreviousHealth, 5);
    EXPECT_EQ(brick.Health, 0);
    EXPECT_TRUE(brick.IsDestroyed());
    EXPECT_EQ(explosions, 1);
    // The second that has passed is well beyond the 0.05 s fade, whose completion deactivates the
    // object.
    EXPECT_FALSE(brick.GetGameObject().ActiveSelf());
    // Later damage (a second contact of the same step, a second collider of a query) is ignored.
    brick.Collided(1);
    brick.CollideWithLineDestroyer();
    EXPECT_EQ(explosions, 1);
    EXPECT_EQ(hits.size(), 1u);
}

TEST_F(BrickControllerTest, ABrickStoredWithNoHitPointsExplodesAtItsFirstHitOnly) {
    BrickController& brick = Brick(BlockType::Bomb, {0, 0}, 0);
    int explosions = 0;
    int hits = 0;
    brick.OnExplode.Add([&explosions](BrickController&) { ++explosions; });
    brick.OnHit.Add([&hits](int) { ++hits; });
    brick.Collided(1);
    brick.Collided(1);
    EXPECT_EQ(explosions, 1);
    // OnHit is skipped when there is nothing left to lose, although the brick explodes.
    EXPECT_EQ(hits, 0);
    // The single spawned effect confirms that the second call did not reach Explode.
    EXPECT_EQ(pools.Pool("AdjacentDestroyer").SpawnedCount(), 1);
}

TEST_F(BrickControllerTest, AnEffectThatCannotBeSpawnedStillAsksTheFieldToWaitItsTime) {
    struct Case {
        BlockType type;
        float wait;
    };
    const std::vector<Case> cases = {{BlockType::HorizontalLineDestroyer, 0.2f},
                                     {BlockType::VerticalLineDestroyer, 0.2f},
                                     {BlockType::Bomb, 0.2f},
                                     {BlockType::UltimateBomb2By2, 0.6f}};
    // Stepping by two columns gives -4, -2, 0 and 2, so each case has its own cell with a gap
    // beside it.
    int column = -4;
    for (const Case& c : cases) {
        // Clears the message of the previous case, which has the same text and would otherwise
        // satisfy the log check.
        log.Clear();
        BrickController& brick = Brick(c.type, {column, 0}, 1);
        column += 2;
        // Replaces all three effect names, so each type fails to spawn whichever one it uses.
        brick.LineDestroyerPrefab = brick.AdjacentDestroyer = brick.LevelDestroyer = "MissingEffect";
        std::vector<float> waits;
        brick.OnEffectSpawn.Add([&waits](float seconds) { waits.push_back(seconds); });
        engine.StepFrames(1);
        brick.Collided(1);
        EXPECT_EQ(waits, std::vector<float>{c.wait}) << static_cast<int>(c.type);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "\"MissingEffect\" could not be spawned"));
    }
}

TEST_F(BrickControllerTest, ColourBandsFollowTheLimitsAndChangeOnlyWhenRecoloured) {
    struct Case {
        int health;
        engine::Color color;
    };
    // With a purple limit of 20 the red limit is 40, and these values sit on both sides of each
    // boundary.
    const std::vector<Case> cases = {{41, BrickController::RedColor()},
                                     {40, BrickController::PurpleColor()},
                                     {21, BrickController::PurpleColor()},
                                     {20, BrickController::GreenColor()},
                                     {1, BrickController::GreenColor()}};
    int column = -4;
    for (const Case& c : cases) {
        BrickController& brick = Brick(BlockType::Brick, {column++, 0}, c.health, 20);
        EXPECT_EQ(brick.ActiveColor(), c.color) << c.health;
        EXPECT_EQ(brick.SpriteRenderer->GetColor(), c.color) << c.health;
    }
    // Row 2 is used because the loop has already filled columns -4 to 0 of row 0.
    BrickController& red = Brick(BlockType::Brick, {0, 2}, 41, 20);
    // Leaves 41 - 11 = 30, inside the purple band, yet the brick stays red until UpdateColor is
    // called.
    red.Collided(11);
    EXPECT_EQ(red.Health, 30);
    EXPECT_EQ(red.ActiveColor(), BrickController::RedColor());
    red.UpdateColor(true);
    // Holds without waiting for the tween, since ActiveColor returns the target colour.
    EXPECT_EQ(red.ActiveColor(), BrickController::PurpleColor());
}

TEST_F(BrickControllerTest, LockableBricksSwitchAtEveryStepAndOnlyDestroyersReachThemLocked) {
    BrickController& open = Brick(BlockType::LockableOpen, {0, 0}, 10);
    BrickController& closed = Brick(BlockType::LockableClose, {2, 0}, 10);
    EXPECT_TRUE(open.IsLocked());
    EXPECT_FALSE(closed.IsLocked());
    // Init closes the lock without a tween, so the full width is there at once.
    EXPECT_FLOAT_EQ(open.LeftLockSprite->Size().x, BrickController::HideLockX);
    open.StartStep();
    // The flag changes as soon as the step starts; only the bars need time.
    EXPECT_FALSE(open.IsLocked());
    // Longer than the 0.2 s lock tween, so the bars have reached their final width.
    Seconds(0.3);
    EXPECT_FLOAT_EQ(open.RightLockSprite->Size().x, BrickController::ShowLockX);
    open.StartStep();
    EXPECT_TRUE(open.IsLocked());

    open.CollideWithLaser();
    EXPECT_EQ(open.Health, 10);
    // Sends a ball into the locked brick; the contact may sound but must leave the 10 hit points
    // alone.
    Ball({0.0f, -3.0f}, {0.001f, 1.0f});
    Seconds(0.5);
    EXPECT_EQ(open.Health, 10);
    open.CollideWithLineDestroyer();
    EXPECT_TRUE(open.IsDestroyed());
}

TEST_F(BrickControllerTest, BricksAboveTheTopEdgeTakeNoHitUntilTheyComeDown) {
    BrickController& brick = Brick(BlockType::Brick, {0, 0}, 10);
    brick.GetTransform().SetLocalPosition(engine::Vector2{0.0f, 5.0f});
    // Init runs again because it compares the new height, 5, with the 4.42 limit and switches the
    // brick off without waiting for an Update.
    brick.Init(10);
    EXPECT_FALSE(brick.IsActive());
    EXPECT_FALSE(brick.IsColliderEnabled());
    EXPECT_FALSE(brick.HeathText->IsEnabled());
    brick.Collided(3);
    EXPECT_EQ(brick.Health, 10);
    brick.GetTransform().SetLocalPosition(engine::Vector2{0.0f, 4.0f});
    // Time has to pass here: moving the brick below the limit changes nothing until Update notices
    // it.
    Seconds(0.02);
    EXPECT_TRUE(brick.IsActive());
    brick.Collided(3);
    EXPECT_EQ(brick.Health, 7);
    EXPECT_EQ(brick.HeathText->GetText(), "7");
}

TEST_F(BrickControllerTest, ThunderHalvesRoundingTheDamageUp) {
    // Pairs of hit points before and after: 5 loses 3, 2 loses 1, 10 loses 5, and 1 loses its last
    // point and is destroyed.
    const std::vector<std::pair<int, int>> cases = {{5, 2}, {2, 1}, {1, 0}, {10, 5}};
    int column = -4;
    for (const auto& [before, after] : cases) {
        BrickController& brick = Brick(BlockType::Brick, {column++, 0}, before);
        brick.HalveHealth();
        EXPECT_EQ(brick.Health, after) << before;
        EXPECT_EQ(brick.IsDestroyed(), after == 0) << before;
    }
}

TEST_F(BrickControllerTest, RotatingAndMovingBricksAdvanceEveryPhysicsStep) {
    BrickController& left = Brick(BlockType::SquareLeftRotate, {-2, 0}, 10);
    BrickController& right = Brick(BlockType::SquareRightRotate, {2, 0}, 10);
    BrickController& moving = Brick(BlockType::SquareBrickHorizontalMove, {0, 2}, 10);
    const float start = left.BlockTransform->GetTransform().Angle();
    engine.StepFrames(10);
    // Ten physics steps of half a degree make 5 degrees, in opposite directions for the two
    // bricks.
    EXPECT_NEAR(left.BlockTransform->GetTransform().Angle() - start, 5.0f, 1e-3f);
    EXPECT_NEAR(right.BlockTransform->GetTransform().Angle() - start, -5.0f, 1e-3f);
    // The text stays upright although the body it sits on has turned.
    EXPECT_NEAR(left.HeathText->GetTransform().Angle(), 0.0f, 1e-3f);

    // Ping-pong over the track: t = game time x 0.5, so 1 s of game time is halfway from -0.715.
    const auto expectedX = [] {
        const double cycle = std::fmod(engine::Time::GameTime() * 0.5, 2.0);
        const double t = cycle <= 1.0 ? cycle : 2.0 - cycle;
        return static_cast<float>(-0.715 + 1.43 * t);
    };
    for (int frames : {25, 50, 75}) {
        engine.StepFrames(frames);
        // The brick covers 1.43 x 0.5 = 0.715 units per second, so 0.03 allows the body to lag the
        // clock by about 0.04 s.
        EXPECT_NEAR(moving.BlockTransform->GetTransform().Position().x, expectedX(), 0.03f);
    }
    const auto bodyY = moving.BlockTransform->GetTransform().Position().y;
    // A horizontal move must leave the body at the height of its cell.
    EXPECT_NEAR(bodyY, BoardGrid::CellPosition({0, 2}).y, 1e-4f);
}

}  // namespace
}  // namespace quendle
