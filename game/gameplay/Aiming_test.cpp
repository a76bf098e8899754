/*
 * Tests aiming from the touch to the shot: which screen heights take touches, where the dots of
 * the line lie, where an aimed point ends up on the walls, and when a release starts a volley. The
 * band test passes plain numbers to a static function, while the others boot a level and use the
 * scene's own objects. Touches are queued as pointer events, and frames are stepped before the
 * outcome is read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/pool/ObjectPools.h"
#include "engine/ui/Input.h"
#include "game/board/BallController.h"
#include "game/gameplay/BallVolley.h"
#include "game/gameplay/GameplayFixture.h"
#include "game/gameplay/InputController.h"
#include "game/gameplay/PlayerController.h"
#include "game/gameplay/TargetLineDisplayer.h"

namespace quendle {
namespace {

// A touch height as a fraction of the screen height, with the answer expected for it on a normal
// or an ultra-wide screen.
struct BandCase {
    float fraction;
    bool ultraWide;
    bool inside;
};

TEST(GameAreaTest, OnlyTheBandBetweenTheBarsTakesTouches) {
    const float height = 1920.0f;
    // The values close in on each limit from both sides: at height 1920, 0.919 (1764.48) is in and
    // 0.92 (1766.4) is out. The ultra-wide band is narrower, so 0.19 is out there although it lies
    // between heights that are in on a normal screen.
    const std::vector<BandCase> cases{
        {0.15f, false, false}, {0.156f, false, false}, {0.16f, false, true}, {0.5f, false, true},
        {0.919f, false, true}, {0.92f, false, false},  {0.19f, true, false}, {0.2f, true, false},
        {0.201f, true, true},  {0.839f, true, true},   {0.84f, true, false},
    };
    for (const BandCase& c : cases) {
        EXPECT_EQ(InputController::IsInGameArea(c.fraction * height, height, c.ultraWide), c.inside)
            << c.fraction << (c.ultraWide ? " ultra-wide" : "");
    }
}

class AimingTest : public GameplayFixture {
protected:
    // These three only queue the event; step frames before checking what it did.
    void Press(engine::Vector2 screen) { engine::Input::QueuePointer(engine::PointerAction::Down, screen); }
    void Drag(engine::Vector2 screen) { engine::Input::QueuePointer(engine::PointerAction::Move, screen); }
    void Release(engine::Vector2 screen) { engine::Input::QueuePointer(engine::PointerAction::Up, screen); }
    // The x stays the same, so that only the height decides whether a touch counts.
    engine::Vector2 AtHeight(float fraction) {
        return {540.0f, fraction * static_cast<float>(Engine().GetScreen().height)};
    }
    PlayerController& Player() { return *World().FindObjectOfType<PlayerController>(); }
    TargetLineDisplayer& Line() { return *World().FindObjectOfType<TargetLineDisplayer>(); }
    // Boots the level and counts the volleys it starts in `volleys`.
    GamePlaySceneController& BootCountingVolleys(int level) {
        GamePlaySceneController& scene = Boot(level);
        scene.BallVolley->OnShootingStart.Add([this] { ++volleys; });
        return scene;
    }

    // A running volley keeps IsShooting true, so it takes a count to show that no second one
    // started.
    int volleys = 0;
};

TEST_F(AimingTest, DotsFromTheBallToTheTargetAndABounceTail) {
    Boot(1);
    TargetLineDisplayer& line = Line();
    line.ShowTarget({0.0f, 0.0f, 0.0f}, {0.0f, 3.2f, 0.0f});
    // Six dots on the line and five in the tail. The last line dot is at 3.0, and the first tail
    // dot at 3.7, which is 0.5 past the target.
    ASSERT_EQ(line.MiniTargetBalls().size(), 11u);
    // Straight up to y 3.2, a side-wall hit: the tail turns its horizontal part (none here).
    EXPECT_NEAR(line.MiniTargetBalls()[5]->GetTransform().Position().y, 3.0f, 1e-4f);
    EXPECT_NEAR(line.MiniTargetBalls()[6]->GetTransform().Position().y, 3.7f, 1e-4f);

    const engine::Vector3 ball{0.0f, BallController::BottomY, 0.0f};
    line.ShowTarget(ball, {2.0f, 4.43f, 0.0f});
    const auto& top = line.MiniTargetBalls();
    const int lineDots = TargetLineDisplayer::LineDotCount(ball, {2.0f, 4.43f, 0.0f});
    ASSERT_EQ(static_cast<int>(top.size()), lineDots + 5);
    // At the top wall the tail turns down but keeps going right.
    EXPECT_LT(top.back()->GetTransform().Position().y, 4.43f);
    EXPECT_GT(top.back()->GetTransform().Position().x, 2.0f);

    // At the side wall it is the other way round: the tail comes back to the left and keeps
    // rising.
    line.ShowTarget(ball, {3.2175f, 0.0f, 0.0f});
    EXPECT_LT(line.MiniTargetBalls().back()->GetTransform().Position().x, 3.2175f);
    EXPECT_GT(line.MiniTargetBalls().back()->GetTransform().Position().y, 0.0f);

    // A zero target leaves the line as it is; hiding returns every dot.
    const std::size_t shown = line.MiniTargetBalls().size();
    line.ShowTarget(ball, engine::Vector3::Zero());
    EXPECT_EQ(line.MiniTargetBalls().size(), shown);
    line.HideTarget();
    EXPECT_TRUE(line.MiniTargetBalls().empty());
    // An empty list alone would not show that the dots went back, so the pool's own count is
    // checked too.
    EXPECT_EQ(engine::ObjectPools::Current()->Pool("MiniTargetBall").SpawnedCount(), 0);
}

TEST_F(AimingTest, TheAimedPointIsOnAWallAndNeverBelowTheClamp) {
    Boot(1);
    PlayerController& player = Player();
    // The touched point only gives a direction: x 1 is carried on along the line from the ball
    // until it meets the side wall at 3.2175.
    const engine::Vector3 high = player.GetTargetPosition(ScreenPointOf({1.0f, -3.0f}));
    EXPECT_NEAR(high.x, 3.2175f, 1e-3f);
    EXPECT_GT(high.y, 0.0f);
    const engine::Vector3 up = player.GetTargetPosition(ScreenPointOf({0.0f, 1.0f}));
    EXPECT_NEAR(up.y, 4.43f, 1e-3f);
    // Aimed almost flat at the side wall: it hits below -3.8 and aims at -3.8 instead.
    const engine::Vector3 low = player.GetTargetPosition(ScreenPointOf({3.0f, -4.4f}));
    EXPECT_NEAR(low.x, 3.2175f, 1e-3f);
    EXPECT_FLOAT_EQ(low.y, PlayerController::MinShootPos);
}

TEST_F(AimingTest, ATouchInTheFieldAimsAndItsReleaseShoots) {
    GamePlaySceneController& scene = BootCountingVolleys(3);
    const engine::Vector2 aim = ScreenPointOf({1.0f, 1.0f});
    Press(aim);
    Engine().StepFrames(2);
    EXPECT_TRUE(Player().IsAiming());
    EXPECT_TRUE(Line().IsShowing());
    // The tail takes five dots, so more than five means that the line itself has some.
    EXPECT_GT(Line().MiniTargetBalls().size(), 5u);
    Release(aim);
    Engine().StepFrames(2);
    EXPECT_FALSE(Line().IsShowing());
    EXPECT_TRUE(scene.BallVolley->IsShooting);
    EXPECT_GE(scene.BallVolley->ShootedBallCount(), 1);

    // A second touch while the volley runs does not aim, and its release shoots nothing.
    Press(aim);
    Engine().StepFrames(2);
    EXPECT_FALSE(Player().IsAiming());
    Release(aim);
    Engine().StepFrames(2);
    EXPECT_EQ(volleys, 1);
}

TEST_F(AimingTest, AReleaseAfterAVolleyStartedUnderTheTouchShootsNoSecondVolley) {
    GamePlaySceneController& scene = BootCountingVolleys(3);
    const engine::Vector2 aim = ScreenPointOf({1.0f, 1.0f});
    Press(aim);
    Engine().StepFrames(2);
    ASSERT_TRUE(Player().IsAiming());
    // Starts a volley while the finger is still down: the aim was valid at the press but no longer
    // is at the release. This call accounts for the one volley counted below.
    scene.BallVolley->StartBallShooting({0.3f, 1.0f});
    Release(aim);
    Engine().StepFrames(2);
    EXPECT_FALSE(Player().IsAiming());
    EXPECT_FALSE(Line().IsShowing());
    EXPECT_EQ(volleys, 1);
}

TEST_F(AimingTest, TouchesOutsideTheBandAndDragsOutOfItShootNothing) {
    GamePlaySceneController& scene = Boot(3);
    // The whole touch lies below the band, so it must neither aim nor shoot.
    Press(AtHeight(0.15f));
    Engine().StepFrames(2);
    EXPECT_FALSE(Player().IsAiming());
    Release(AtHeight(0.15f));
    Engine().StepFrames(2);
    EXPECT_FALSE(scene.BallVolley->IsShooting);

    Press(AtHeight(0.5f));
    Engine().StepFrames(2);
    EXPECT_TRUE(Player().IsAiming());
    // The finger is still down but has left the band, and that alone must end the aim and hide the
    // line, before any release.
    Drag(AtHeight(0.1f));
    Engine().StepFrames(2);
    EXPECT_FALSE(Player().IsAiming());
    EXPECT_FALSE(Line().IsShowing());
    Release(AtHeight(0.1f));
    Engine().StepFrames(2);
    EXPECT_FALSE(scene.BallVolley->IsShooting);
    // The flag tells only about this moment, so the count of balls is checked as well.
    EXPECT_EQ(scene.BallVolley->ShootedBallCount(), 0);
}

}  // namespace
}  // namespace quendle
