/*
 * Plays the effects on the fixture's real physics and pools and checks which bricks they reach,
 * when, and how the live-beam count moves. Each case places bricks on cells, steps one frame, sets
 * the effect off and steps past its life before looking at the result. Bricks just outside the
 * reach serve as the counterexamples. The blast cases also record the waits that OnEffectSpawn
 * reports, since the field holds back the next step for that long.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "game/field/BrickQuery.h"
#include "game/field/FieldFixture.h"
#include "game/field/Laser.h"

namespace quendle {
namespace {

class EffectsTest : public FieldFixture {};

TEST_F(EffectsTest, LaserBeamTakesOnePointFromEveryUnlockedBrickOnItsRowOnceWhateverItsColliders) {
    std::vector<BrickController*> row = {&Brick(BlockType::Brick, {-3, 0}, 5),
                                         &Brick(BlockType::Brick, {-1, 0}, 5),
                                         &Brick(BlockType::FullCircleBrick, {3, 0}, 5)};
    BrickController& locked = Brick(BlockType::LockableOpen, {1, 0}, 5);
    BrickController& above = Brick(BlockType::Brick, {0, 1}, 5);
    // A second collider of one brick, on a child of its body: the beam finds the brick twice.
    engine::GameObject& extra = world.CreateObject("ExtraCollider", row[1]->BlockTransform.Get());
    extra.SetLayer(BrickQuery::BrickLayer);
    extra.AddComponent<engine::BoxCollider>(engine::Vector2{0.3f, 0.3f});
    engine.StepFrames(1);
    // The beam is spawned here without a laser block, so its place in the count is taken by hand;
    // the end of its life gives it back and the count returns to 0.
    GameplayPoolController::ActiveLaserCount = 1;
    engine::GameObject* beam = pools.Spawn("Laser", BoardGrid::CellPosition({0, 0}), 0.0f);
    ASSERT_NE(beam, nullptr);
    beam->GetComponent<Laser>()->PlayLaserAnimation();
    // 0.3 s is 15 frames, enough for the beam's 0.2 s to run out and the pool to take it back.
    Seconds(0.3);
    for (BrickController* brick : row) {
        // Exactly 4, also for the brick with two colliders: a beam that counted colliders would
        // leave that one at 3.
        EXPECT_EQ(brick->Health, 4);
    }
    EXPECT_EQ(locked.Health, 5);
    EXPECT_EQ(above.Health, 5);
    EXPECT_EQ(GameplayPoolController::ActiveLaserCount, 0);
    EXPECT_FALSE(pools.Pool("Laser").IsSpawned(*beam));
}

TEST_F(EffectsTest, BombInACornerDestroysItsNeighboursAndNothingTwoCellsAway) {
    BrickController& bomb = Brick(BlockType::Bomb, {-4, -5}, 1);
    // A health of 50 shows that the bomb destroys outright, as the hit that sets it off is only 1.
    BrickController& diagonal = Brick(BlockType::Brick, {-3, -4}, 50);
    BrickController& above = Brick(BlockType::LockableOpen, {-4, -4}, 50);
    BrickController& twoAway = Brick(BlockType::Brick, {-2, -5}, 50);
    BrickController& twoUp = Brick(BlockType::Brick, {-4, -3}, 50);
    std::vector<float> waits;
    bomb.OnEffectSpawn.Add([&waits](float seconds) { waits.push_back(seconds); });
    engine.StepFrames(1);
    bomb.Collided(1);
    Seconds(0.3);
    EXPECT_TRUE(diagonal.IsDestroyed());
    EXPECT_TRUE(above.IsDestroyed());
    EXPECT_FALSE(twoAway.IsDestroyed());
    EXPECT_FALSE(twoUp.IsDestroyed());
    // Comparing the whole vector also proves that the wait was reported once only.
    EXPECT_EQ(waits, std::vector<float>{0.2f});
    EXPECT_EQ(pools.Pool("AdjacentDestroyer").SpawnedCount(), 0);
}

TEST_F(EffectsTest, LineDestroyersDestroyTheirWholeLineLockedBricksIncluded) {
    BrickController& vertical = Brick(BlockType::VerticalLineDestroyer, {0, -2}, 1);
    BrickController& lockedUp = Brick(BlockType::LockableOpen, {0, 4}, 80);
    BrickController& down = Brick(BlockType::Brick, {0, -5}, 80);
    BrickController& beside = Brick(BlockType::Brick, {1, -2}, 80);
    BrickController& horizontal = Brick(BlockType::HorizontalLineDestroyer, {2, 1}, 1);
    BrickController& farLeft = Brick(BlockType::Brick, {-4, 1}, 80);
    BrickController& offRow = Brick(BlockType::Brick, {-4, 2}, 80);
    engine.StepFrames(1);
    // A damage of 5 against a health of 1 sets the destroyers off with an overshooting hit.
    vertical.Collided(5);
    horizontal.Collided(5);
    Seconds(0.3);
    EXPECT_TRUE(lockedUp.IsDestroyed());
    EXPECT_TRUE(down.IsDestroyed());
    EXPECT_FALSE(beside.IsDestroyed());
    EXPECT_TRUE(farLeft.IsDestroyed());
    EXPECT_FALSE(offRow.IsDestroyed());
}

TEST_F(EffectsTest, TheGrowingBlastOfTheTwoByTwoBombReachesFarBricksLate) {
    BrickController& ultimate = Brick(BlockType::UltimateBomb2By2, {0, 0}, 1);
    BrickController& near = Brick(BlockType::Brick, {-1, 0}, 80);
    BrickController& far = Brick(BlockType::Brick, {-4, -5}, 80);
    std::vector<float> waits;
    ultimate.OnEffectSpawn.Add([&waits](float seconds) { waits.push_back(seconds); });
    engine.StepFrames(1);
    ultimate.Collided(1);
    // Five frames in, the sprite's scale is about 1 + 7 * 0.1 / 0.5 = 2.4, large enough for the
    // neighbour but not for the corner.
    Seconds(0.1);
    EXPECT_TRUE(near.IsDestroyed());
    EXPECT_FALSE(far.IsDestroyed());
    // This brings the total to 0.6 s, the wait the bomb reported, so the far brick falls before
    // the next step may begin.
    Seconds(0.5);
    EXPECT_TRUE(far.IsDestroyed());
    EXPECT_EQ(waits, std::vector<float>{0.6f});
}

struct LaserCapCase {
    int liveBeams;
    int afterPass;
};

class LaserCapTest : public FieldFixture, public ::testing::WithParamInterface<LaserCapCase> {};

TEST_P(LaserCapTest, AFullLaserFiresBothBeamsOnlyBelowAHundredLiveBeams) {
    Block(BlockType::FullLaser, {0, 0});
    BrickController& inRow = Brick(BlockType::Brick, {-3, 0}, 5);
    engine.StepFrames(1);
    GameplayPoolController::ActiveLaserCount = GetParam().liveBeams;
    Ball({0.0f, -3.0f}, {0.001f, 1.0f});
    // Beams give their places back when they end, so the peak over the 40 frames is kept instead
    // of the final count.
    int most = GetParam().liveBeams;
    for (int frame = 0; frame < 40; ++frame) {
        engine.StepFrames(1);
        most = std::max(most, GameplayPoolController::ActiveLaserCount);
    }
    EXPECT_EQ(most, GetParam().afterPass);
    // Only the horizontal beam crosses this brick, so a firing block costs it one point although
    // two beams were counted.
    EXPECT_EQ(inRow.Health, GetParam().afterPass > GetParam().liveBeams ? 4 : 5);
    Seconds(0.5);
    EXPECT_EQ(GameplayPoolController::ActiveLaserCount, GetParam().liveBeams);
}

// The cap is tested once per pass, before both beams: 99 lets both fire and peaks at 101, while
// 100 lets none fire.
INSTANTIATE_TEST_SUITE_P(Cap, LaserCapTest, ::testing::Values(LaserCapCase{99, 101}, LaserCapCase{100, 100}));

}  // namespace
}  // namespace quendle
