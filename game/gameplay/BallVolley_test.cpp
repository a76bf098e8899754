/*
 * Plays whole volleys in a booted gameplay scene, stepping the engine frame by frame and reading
 * the counters, texts and ball positions afterwards. The fixture builds a scene for a given ball
 * power, and StepUntil runs it until a condition holds or a frame limit is reached. To control
 * when balls return, some tests switch off the bottom line and others call BottomCollided by hand.
 * The volley's events are counted through listeners, which shows that they are raised once and at
 * the right moment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/RigidBody.h"
#include "engine/time/Time.h"
#include "engine/ui/WorldText.h"
#include "game/board/BallController.h"
#include "game/gameplay/BallVolley.h"
#include "game/gameplay/GameplayFixture.h"

namespace quendle {
namespace {

struct BallSetCase {
    int power;
    int big;
    int small;
};

TEST(BallSetTest, BigAndSmallBallsOfABallPower) {
    // 99 and 100 sit on either side of the change from small balls to a big one, and 1200 leaves
    // no remainder.
    const std::vector<BallSetCase> cases{{1, 0, 1},    {50, 0, 50},  {99, 0, 99},  {100, 1, 0},
                                         {150, 1, 50}, {250, 2, 50}, {1200, 12, 0}};
    for (const BallSetCase& c : cases) {
        EXPECT_EQ(BallVolley::BigBallCountOf(c.power), c.big) << c.power;
        EXPECT_EQ(BallVolley::SmallBallCountOf(c.power), c.small) << c.power;
    }
}

class BallVolleyTest : public GameplayFixture {
protected:
    // Every ball's x when it reports its return, in order of return.
    void RecordReturns(BallVolley& volley) {
        for (const auto& ball : volley.Balls()) {
            ball->OnBallReturned.Add(
                [this](BallController& back) { returns.push_back(back.GetTransform().Position().x); });
        }
    }
    // Both parts are needed: IsShooting can drop while the last balls still glide, and
    // ReturnedBallCount is not final until they arrive.
    bool VolleyOver(BallVolley& volley) { return !volley.IsShooting && !volley.IsBallsGliding(); }

    std::vector<float> returns;
};

TEST_F(BallVolleyTest, LevelSetsAreBuiltBigFirstAndCounted) {
    BallVolley& volley = *Boot(250).BallVolley;
    // Power 250 makes 2 big and 50 small balls, 52 in all, while the counter below shows the
    // power.
    ASSERT_EQ(volley.BallCount(), 52);
    EXPECT_EQ(volley.Balls()[0]->BallPower, 100);
    EXPECT_EQ(volley.Balls()[1]->BallPower, 100);
    EXPECT_EQ(volley.Balls()[2]->BallPower, 1);
    EXPECT_EQ(volley.ShootingBallCountText->GetText(), "x250");
    for (const auto& ball : volley.Balls()) {
        EXPECT_NEAR(ball->GetTransform().Position().y, BallController::BottomY, 1e-4f);
    }
}

TEST_F(BallVolleyTest, BallsLeaveOneEveryTenPhysicsSteps) {
    BallVolley& volley = *Boot(5).BallVolley;
    int steps = 0;
    Engine().AddFixedStepHook([&steps] { ++steps; });
    std::vector<int> launchedAt;
    volley.StartBallShooting({0.3f, 1.0f});
    // The first ball leaves inside StartBallShooting, so its step is noted before the first frame
    // runs.
    launchedAt.push_back(steps);
    int launched = volley.ShootedBallCount();
    // Five balls leave at steps 0, 10, 20, 30 and 40 after the shot, so 60 frames cover them all.
    for (int frame = 0; frame < 60; ++frame) {
        Engine().Step();
        if (volley.ShootedBallCount() != launched) {
            launched = volley.ShootedBallCount();
            launchedAt.push_back(steps);
        }
    }
    ASSERT_EQ(launchedAt.size(), 5u);
    for (std::size_t index = 1; index < launchedAt.size(); ++index) {
        EXPECT_EQ(launchedAt[index] - launchedAt[index - 1], BallVolley::LaunchSpacingSteps);
    }
}

TEST_F(BallVolleyTest, FirstBallBackSetsTheLeaderAndTheOthersJoinIt) {
    BallVolley& volley = *Boot(4).BallVolley;
    RecordReturns(volley);
    int allBack = 0;
    int finished = 0;
    volley.OnAllBallsReturned.Add([&allBack] { ++allBack; });
    volley.OnShootingFinish.Add([&finished] { ++finished; });
    volley.StartBallShooting({0.35f, 1.0f});
    ASSERT_TRUE(StepUntil([&] { return VolleyOver(volley); }, 2000));
    ASSERT_EQ(returns.size(), 4u);
    // The set starts at x 0, so a return more than 0.2 away proves that the leader really moved
    // and that the comparison below is not met by the start position.
    EXPECT_GT(std::fabs(returns.front()), 0.2f);
    const engine::Vector3 leader = volley.GetLeaderBallPosition();
    EXPECT_FLOAT_EQ(leader.x, returns.front());
    EXPECT_NEAR(leader.y, BallController::BottomY, 1e-4f);
    for (const auto& ball : volley.Balls()) {
        EXPECT_NEAR(engine::Vector3::Distance(ball->GetTransform().Position(), leader), 0.0f, 1e-3f);
    }
    EXPECT_EQ(volley.ReturnedBallCount(), 4);
    // The first ball back is counted at once and the others after their glides, yet the event must
    // come a single time, with the last arrival.
    EXPECT_EQ(allBack, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(volley.ShootingBallCountText->GetText(), "x4");
}

TEST_F(BallVolleyTest, OneSmallBallEndsTheVolleyWhenItIsBack) {
    BallVolley& volley = *Boot(1).BallVolley;
    volley.StartBallShooting({-0.4f, 1.0f});
    EXPECT_TRUE(volley.IsShooting);
    ASSERT_TRUE(StepUntil([&] { return !volley.IsShooting; }, 2000));
    // A lone ball is the first one back and so becomes the leader itself; there is nothing to
    // glide to.
    EXPECT_FALSE(volley.IsBallsGliding());
    EXPECT_EQ(volley.ReturnedBallCount(), 1);
}

TEST_F(BallVolleyTest, TimeScaleRampsAtItsBoundariesAndAPauseAtFourRestoresFour) {
    GamePlaySceneController& scene = Boot(2);
    BallVolley& volley = *scene.BallVolley;
    // Without the bottom line the balls never come back, so the volley runs on.
    World().Find("Board/Bottom")->SetActive(false);
    std::vector<float> scales;
    volley.OnTimeScaleUpdated.Add([&scales](float scale) { scales.push_back(scale); });
    volley.StartBallShooting({0.3f, 1.0f});
    // 7.5 s of game time at 20 ms a frame.
    Engine().StepFrames(370);
    // 370 frames are 7.4 s, just short of the first limit; the next 10 bring it to 7.6 s.
    EXPECT_DOUBLE_EQ(engine::Time::TimeScale(), 1.0);
    Engine().StepFrames(10);
    EXPECT_DOUBLE_EQ(engine::Time::TimeScale(), 2.0);
    // 15 s more of game time pass in 7.5 s of real time.
    Engine().StepFrames(360);
    EXPECT_DOUBLE_EQ(engine::Time::TimeScale(), 2.0);
    Engine().StepFrames(20);
    EXPECT_DOUBLE_EQ(engine::Time::TimeScale(), 4.0);

    scene.SetIsGamePaused(true);
    // The second pause must not store the zero scale as the one to restore, or resuming would
    // leave the game frozen.
    scene.SetIsGamePaused(true);
    EXPECT_DOUBLE_EQ(engine::Time::TimeScale(), 0.0);
    scene.SetIsGamePaused(false);
    EXPECT_DOUBLE_EQ(engine::Time::TimeScale(), 4.0);
    // Pausing and resuming leave no entry here, so listeners hear of the volley's own changes
    // alone.
    EXPECT_EQ(scales, (std::vector<float>{2.0f, 4.0f}));

    volley.CollectBalls();
    EXPECT_DOUBLE_EQ(engine::Time::TimeScale(), 1.0);
    ASSERT_TRUE(StepUntil([&] { return VolleyOver(volley); }, 200));
    EXPECT_EQ(volley.ReturnedBallCount(), 2);
}

TEST_F(BallVolleyTest, RecallAfterThreeOfTwentyEndsWhenThoseThreeAreBack) {
    BallVolley& volley = *Boot(20).BallVolley;
    World().Find("Board/Bottom")->SetActive(false);
    volley.StartBallShooting({0.2f, 1.0f});
    // Launches fall on steps 0, 10 and 20, so 21 frames give three; the fourth would come at step
    // 30.
    Engine().StepFrames(21);
    ASSERT_EQ(volley.ShootedBallCount(), 3);
    volley.CollectBalls();
    ASSERT_TRUE(StepUntil([&] { return VolleyOver(volley); }, 200));
    EXPECT_EQ(volley.ShootedBallCount(), 3);
    EXPECT_EQ(volley.ReturnedBallCount(), 3);
    EXPECT_EQ(volley.ShootingBallCountText->GetText(), "x20");
    const engine::Vector3 leader = volley.GetLeaderBallPosition();
    // The loop covers the 17 balls that never left as well as the three recalled ones, whose
    // physics must be on again for the next shot.
    for (const auto& ball : volley.Balls()) {
        EXPECT_FALSE(ball->IsMoving());
        EXPECT_TRUE(ball->IsSimulated());
        EXPECT_NEAR(engine::Vector3::Distance(ball->GetTransform().Position(), leader), 0.0f, 1e-3f);
    }
    // Nothing launched later: the launching stopped with the recall.
    Engine().StepFrames(30);
    EXPECT_EQ(volley.ShootedBallCount(), 3);
}

TEST_F(BallVolleyTest, ARecallWhenEverythingLaunchedIsBackEndsTheVolleyAndALaterOneChangesNothing) {
    BallVolley& volley = *Boot(20).BallVolley;
    volley.StartBallShooting({0.2f, 1.0f});
    Engine().Step();
    ASSERT_EQ(volley.ShootedBallCount(), 1);
    // Reports the return by hand before the second launch at step 10. Returned and launched power
    // are then both 1, but without a recall that does not end a volley of 20.
    volley.Balls()[0]->BottomCollided();
    volley.CollectBalls();
    ASSERT_TRUE(StepUntil([&] { return VolleyOver(volley); }, 200));
    EXPECT_EQ(volley.ShootedBallCount(), 1);
    // Once the volley is over the recall has nothing to take back, and the counter stays shown.
    volley.CollectBalls();
    EXPECT_TRUE(volley.ShootingBallCountText->GetGameObject().ActiveSelf());
    EXPECT_EQ(volley.ShootingBallCountText->GetText(), "x20");
}

TEST_F(BallVolleyTest, AVolleyBackBeforeItsLastLaunchWaitRanOutEndsThereOnce) {
    BallVolley& volley = *Boot(1).BallVolley;
    int allBack = 0;
    volley.OnAllBallsReturned.Add([&allBack] { ++allBack; });
    volley.StartBallShooting({0.2f, 1.0f});
    // The ball is back while the routine is still in its wait of ten steps. The 30 frames run well
    // past that wait, so a routine left running would hide the counter.
    volley.Balls()[0]->BottomCollided();
    Engine().StepFrames(30);
    EXPECT_EQ(allBack, 1);
    EXPECT_TRUE(volley.ShootingBallCountText->GetGameObject().ActiveSelf());
}

TEST_F(BallVolleyTest, AShotWhileBallsStillGlideWaitsForThem) {
    BallVolley& volley = *Boot(3).BallVolley;
    bool heldWhileGliding = false;
    bool shotOnce = false;
    int starts = 0;
    volley.OnShootingStart.Add([&starts] { ++starts; });
    // Shooting from inside the finish event is the earliest moment a player could shoot again, and
    // balls may still be gliding then.
    volley.OnShootingFinish.Add([&] {
        if (!shotOnce && volley.IsBallsGliding()) {
            shotOnce = true;
            volley.StartBallShooting({-0.3f, 1.0f});
            // A held shot must not have raised a second start, nor have reset the tallies of the
            // volley before it.
            heldWhileGliding = starts == 1 && volley.ReturnedBallCount() < 3;
        }
    });
    volley.StartBallShooting({0.3f, 1.0f});
    ASSERT_TRUE(StepUntil([&] { return shotOnce; }, 2000));
    EXPECT_TRUE(heldWhileGliding);
    EXPECT_TRUE(volley.IsShooting);
    // A glide lasts 0.4 s, or 20 frames of 20 ms, so 40 frames leave room for the held shot to go.
    ASSERT_TRUE(StepUntil([&] { return starts == 2; }, 40));
    EXPECT_FALSE(volley.IsBallsGliding());
    ASSERT_TRUE(StepUntil([&] { return VolleyOver(volley); }, 2000));
    EXPECT_EQ(volley.ShootedBallCount(), 3);
    EXPECT_EQ(volley.ReturnedBallCount(), 3);
}

TEST_F(BallVolleyTest, DoubleBallsAlternatesAndIsUndoneWhenAllAreBack) {
    BallVolley& volley = *Boot(3).BallVolley;
    volley.DoubleBalls();
    EXPECT_EQ(volley.ExtraBallCount(), 3);
    EXPECT_EQ(volley.ShootingBallCountText->GetText(), "x6");
    volley.StartBallShooting({0.3f, 1.0f});
    // The first regular ball has left within the call, so 6 becomes 5. Ten frames later the first
    // extra ball follows, which makes two launched.
    EXPECT_EQ(volley.ShootingBallCountText->GetText(), "x5");
    Engine().StepFrames(10);
    EXPECT_EQ(volley.ShootedBallCount(), 2);
    ASSERT_TRUE(StepUntil([&] { return VolleyOver(volley); }, 3000));
    EXPECT_EQ(volley.ReturnedBallCount(), 6);
    EXPECT_EQ(volley.ExtraBallCount(), 0);
    // One more frame lets the destroyed extra balls leave the world before they are counted.
    Engine().Step();
    EXPECT_EQ(World().FindObjectsOfType<BallController>().size(), 3u);
    EXPECT_EQ(volley.ShootingBallCountText->GetText(), "x3");
}

TEST_F(BallVolleyTest, DoubleBallsStayUntilTheirOwnBallsAreBackWhenTheFirstReturnsAtOnce) {
    BallVolley& volley = *Boot(3).BallVolley;
    volley.DoubleBalls();
    volley.StartBallShooting({0.3f, 1.0f});
    Engine().Step();
    // The first regular ball is back before the first extra ball leaves.
    volley.Balls()[0]->BottomCollided();
    // One ball launched and one returned looks like a finished volley. The doubled set has to
    // survive that, since its own balls have yet to leave.
    EXPECT_EQ(volley.ExtraBallCount(), 3);
    ASSERT_TRUE(StepUntil([&] { return VolleyOver(volley); }, 3000));
    EXPECT_EQ(volley.ShootedBallCount(), 6);
    EXPECT_EQ(volley.ReturnedBallCount(), 6);
    EXPECT_EQ(volley.ExtraBallCount(), 0);
}

}  // namespace
}  // namespace quendle
