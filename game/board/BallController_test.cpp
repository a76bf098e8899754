/*
 * Flies single balls through small gravity-free scenes and checks the velocity, position, log and
 * return reports that their controller leaves behind. The fixture adds a physics system to the
 * engine harness, and a test builds its walls and ball, launches with Fly and then advances by
 * counted frames. A probe placed before the controller records the raw bounce, while the body read
 * after the frame shows the fixed velocity. Tests that depend on a random turn queue the draw
 * before the frames that use it.
 */
#include "game/board/BallController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/random/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/services/testing/EngineHarness.h"
#include "engine/sprite/SpriteRenderer.h"

namespace quendle {
namespace {

// Sits on the ball ahead of its BallController and writes down the velocity each contact left
// the ball with, before the controller's fixes.
class VelocityProbe final : public engine::Component, public engine::PhysicsListener {
public:
    // Component order matters here: this probe is added before the controller, so it reads the
    // body while it still holds the plain bounce. Added after it, the probe would record the fixed
    // velocity and the "afterHit" expectations would fail.
    void OnContactBegin(const engine::Collision& collision) override {
        (void)collision;
        seen.push_back(GetComponent<engine::RigidBody>()->Velocity());
    }
    std::vector<engine::Vector2> seen;
};

// With frames this long, one frame carries one physics step, so StepFrames(n) can be read as n
// steps of 0.02 s. The step counts and distances in the tests rest on this.
constexpr std::chrono::milliseconds OneStepPerFrame{20};

class BallControllerTest : public ::testing::Test, public engine::EngineHarness {
protected:
    // Without gravity a flight stays straight between contacts, so expected velocities can be
    // written down exactly. The fixed seed keeps unqueued draws the same from run to run.
    BallControllerTest() : EngineHarness(OneStepPerFrame) {
        physics.SetGravity({0.0f, 0.0f});
        engine::Random::InitState(0);
    }

    // Walls get a collider but no rigid body. Their material matches the ball's, and the expected
    // bounces rely on it: only one velocity component flips, with no loss, as in {-12, 1} becoming
    // {12, 1}.
    engine::GameObject& Wall(const char* name, engine::Vector2 center, engine::Vector2 size,
                             const char* tag = nullptr) {
        engine::GameObject& wall = world.CreateObject(name);
        wall.GetTransform().SetPosition(center);
        if (tag != nullptr) {
            wall.SetTag(tag);
        }
        wall.AddComponent<engine::BoxCollider>(size).SetMaterial({0.0f, 1.0f});
        return wall;
    }

    BallController& Ball(engine::Vector2 position) {
        engine::GameObject& ball = world.CreateObject("Ball");
        ball.SetTag("Ball");
        ball.GetTransform().SetPosition(position);
        auto& body = ball.AddComponent<engine::RigidBody>(engine::BodyType::Dynamic);
        body.SetFreezeRotation(true);
        ball.AddComponent<engine::CircleCollider>(0.1f).SetMaterial({0.0f, 1.0f});
        // Must stay ahead of the BallController below. The pointer follows the ball created last,
        // so a test with two balls has to read the first one's contacts before creating the
        // second.
        probe = &ball.AddComponent<VelocityProbe>();
        auto& controller = ball.AddComponent<BallController>();
        controller.OnBallReturned.Add([this](BallController& returned) { returns.push_back(&returned); });
        // One frame has already passed when the ball is handed out, with the ball still at rest.
        // Step counts in the tests start after it.
        engine.StepFrames(1);
        return controller;
    }

    static engine::RigidBody& Body(BallController& ball) { return *ball.GetComponent<engine::RigidBody>(); }

    // Launches the ball, then gives it exactly this velocity.
    void Fly(BallController& ball, engine::Vector2 velocity) {
        // StartMovement has to come first: it marks the ball as moving but scales the velocity to
        // speed 13. Overwriting the body afterwards allows flights at other speeds, such as the
        // 0.05 of the stall tests.
        ball.StartMovement(velocity);
        Body(ball).SetVelocity(velocity);
    }

    // The harness base is constructed before these members, so its engine already exists when both
    // initialisers use it.
    engine::PhysicsSystem physics{engine};
    engine::World& world = engine.GetWorld();
    VelocityProbe* probe = nullptr;
    std::vector<BallController*> returns;
};

// The tolerance absorbs rounded constants: 12.924 stands for sqrt(13² - 1.4²), about 12.9244.
void ExpectNear(engine::Vector2 actual, engine::Vector2 expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, 2e-3f) << label;
    EXPECT_NEAR(actual.y, expected.y, 2e-3f) << label;
}

engine::Vector2 AtSpeed13(engine::Vector2 direction) {
    return direction.Normalized() * 13.0f;
}

TEST_F(BallControllerTest, RendererSwitchesTheSpriteOnly) {
    BallController& ball = Ball({0.0f, 0.0f});
    auto& sprite = ball.GetGameObject().AddComponent<engine::SpriteRenderer>();
    // The renderer is added after the ball's first frame, so the test hands it to the controller
    // itself.
    ball.SpriteRenderer = &sprite;
    ball.SetRendererEnabled(false);
    EXPECT_FALSE(sprite.IsEnabled());
    EXPECT_TRUE(ball.IsActiveAndEnabled());
    ball.SetRendererEnabled(true);
    EXPECT_TRUE(sprite.IsEnabled());
}

TEST_F(BallControllerTest, StartMovementFliesTheDirectionAtConstantSpeed) {
    BallController& ball = Ball({0.0f, 0.0f});
    EXPECT_FALSE(ball.IsMoving());
    ball.StartMovement({3.0f, 4.0f});
    EXPECT_TRUE(ball.IsMoving());
    // The direction (3, 4) has length 5, so scaling it to 13 gives (7.8, 10.4).
    ExpectNear(Body(ball).Velocity(), {7.8f, 10.4f}, "launch");
}

struct FixCase {
    const char* name;
    engine::Vector2 start;     // where the ball flies from
    engine::Vector2 launch;    // its velocity before the contact
    bool verticalWall;         // a side wall (else a floor or ceiling) in its way
    engine::Vector2 afterHit;  // what the bounce leaves it with
    engine::Vector2 fixedOut;  // what the fixes make of it
};

// Two fixes show in the table. A vertical speed under 1.4 becomes (±12.924, ±1.4) with the signs
// kept, and a sideways speed under 0.15 becomes 0.15 pointing toward the middle of the board. The
// result is then scaled to 13, which is how the plain (6, 8) bounce at speed 10 comes out as (7.8,
// 10.4).
TEST_F(BallControllerTest, EveryContactFixesFlatAndSteepFlightAndRestoresTheSpeed) {
    const FixCase cases[] = {
        {"flat, to the right",
         {-2.0f, 0.0f},
         {-12.0f, 1.0f},
         true,
         {12.0f, 1.0f},
         AtSpeed13({12.924f, 1.4f})},
        {"flat, to the left",
         {2.0f, 0.0f},
         {12.0f, -1.0f},
         true,
         {-12.0f, -1.0f},
         AtSpeed13({-12.924f, -1.4f})},
        {"steep, right half", {1.0f, 2.0f}, {0.1f, -12.9f}, false, {0.1f, 12.9f}, AtSpeed13({-0.15f, 12.9f})},
        {"steep, left half", {-1.0f, 2.0f}, {0.1f, -12.9f}, false, {0.1f, 12.9f}, AtSpeed13({0.15f, 12.9f})},
        {"straight up, right half: zero counts as positive",
         {1.0f, 2.0f},
         {0.0f, -1.0f},
         false,
         {0.0f, 1.0f},
         AtSpeed13({12.924f, 1.4f})},
        {"plain bounce, slowed", {0.0f, 2.0f}, {6.0f, -8.0f}, false, {6.0f, 8.0f}, AtSpeed13({6.0f, 8.0f})},
    };
    for (const FixCase& fix : cases) {
        BallController& ball = Ball(fix.start);
        engine::GameObject& wall =
            fix.verticalWall
                ? Wall("Wall", {fix.launch.x < 0.0f ? fix.start.x - 1.0f : fix.start.x + 1.0f, fix.start.y},
                       {0.4f, 20.0f})
                : Wall("Floor", {fix.start.x, fix.start.y - 1.0f}, {20.0f, 0.4f});
        Fly(ball, fix.launch);
        // Stops in the frame of the first contact, before another one can change the velocity. The
        // slowest case covers 0.7 at speed 1, or 0.02 per step, and needs about 35 frames, well
        // inside the limit of 200.
        for (int frame = 0; frame < 200 && probe->seen.empty(); ++frame) {
            engine.StepFrames(1);
        }
        ASSERT_EQ(probe->seen.size(), 1u) << fix.name;
        ExpectNear(probe->seen[0], fix.afterHit, std::string(fix.name) + ": the bounce");
        ExpectNear(Body(ball).Velocity(), fix.fixedOut, std::string(fix.name) + ": after the fixes");
        EXPECT_NEAR(Body(ball).Velocity().Magnitude(), 13.0f, 1e-3f) << fix.name;
        // Ball and wall both go before the next case, since the cases share one world and a
        // leftover wall could stand in a later ball's way.
        world.DestroyImmediate(ball.GetGameObject());
        world.DestroyImmediate(wall);
        engine.StepFrames(1);
    }
}

// Calls the calculation directly with a velocity, the ball's x and the target speed. (-0.1, 1) at
// x = 2 shows the order: the flat fix makes it (-12.924, 1.4), which is no longer steep, so the
// steep fix leaves it alone. (0, -1.4) sits on the flat limit and is not flat, but it is steep, so
// at x = -1 it becomes (0.15, -1.4) and scales to about (1.385, -12.926).
TEST(BallFixesTest, FixesRunInOrderSoAFixedFlatVelocityAlsoPassesTheSteepTest) {
    struct Case {
        engine::Vector2 in;
        float x;
        engine::Vector2 out;
    };
    const Case cases[] = {
        {{12.0f, 1.0f}, 0.0f, AtSpeed13({12.924f, 1.4f})},
        {{-0.1f, 1.0f}, 2.0f, AtSpeed13({-12.924f, 1.4f})},
        {{0.1f, 12.9f}, 0.5f, AtSpeed13({-0.15f, 12.9f})},
        {{0.1f, 12.9f}, 0.0f, AtSpeed13({0.15f, 12.9f})},
        {{-0.15f, 12.9f}, 1.0f, AtSpeed13({-0.15f, 12.9f})},
        {{0.0f, -1.4f}, -1.0f, AtSpeed13({0.15f, -1.4f})},
        {{0.0f, 1.0f}, 1.0f, AtSpeed13({12.924f, 1.4f})},
        {{5.0f, 5.0f}, 0.0f, AtSpeed13({5.0f, 5.0f})},
        {{0.0f, 0.0f}, 0.0f, AtSpeed13({12.924f, 1.4f})},
    };
    for (const Case& c : cases) {
        ExpectNear(BallController::FixedVelocity(c.in, c.x, 13.0f), c.out,
                   std::to_string(c.in.x) + "," + std::to_string(c.in.y));
    }
}

TEST_F(BallControllerTest, TouchingTheBottomStopsTheBallOnTheLineAndReportsOnce) {
    BallController& ball = Ball({1.5f, 0.0f});
    Wall("Bottom", {0.0f, -4.8f}, {20.0f, 0.4f}, "Bottom");
    Fly(ball, {0.0f, -13.0f});
    // The wall's upper face is at -4.6, so the ball touches with its centre at -4.5. At 0.26 per
    // step that takes about 18 steps, and the remaining ones show that the stopped ball stays put.
    engine.StepFrames(40);
    ASSERT_EQ(returns.size(), 1u);
    EXPECT_EQ(returns[0], &ball);
    EXPECT_FALSE(ball.IsMoving());
    EXPECT_EQ(Body(ball).Velocity(), engine::Vector2::Zero());
    EXPECT_NEAR(ball.GetTransform().Position().x, 1.5f, 1e-4f);
    EXPECT_NEAR(ball.GetTransform().Position().y, BallController::BottomY, 1e-4f);

    // A second touch in the same flight, and the recall after it, report nothing more.
    Body(ball).SetVelocity({0.0f, -13.0f});
    engine.StepFrames(20);
    ball.BottomCollided();
    EXPECT_EQ(returns.size(), 1u);
}

TEST_F(BallControllerTest, RecallOutOfTheSimulationReturnsLikeATouch) {
    BallController& ball = Ball({-2.0f, 1.0f});
    Fly(ball, {5.0f, 12.0f});
    engine.StepFrames(3);
    ball.SetSimulated(false);
    EXPECT_FALSE(ball.IsSimulated());
    engine.StepFrames(3);
    ball.SetSimulated(true);
    EXPECT_TRUE(ball.IsSimulated());
    // Taken after the ball is back in the simulation and just before the recall, because the
    // recall must keep x and change only y.
    const float x = ball.GetTransform().Position().x;
    ball.BottomCollided();
    ASSERT_EQ(returns.size(), 1u);
    EXPECT_FALSE(ball.IsMoving());
    EXPECT_EQ(Body(ball).Velocity(), engine::Vector2::Zero());
    EXPECT_NEAR(ball.GetTransform().Position().x, x, 1e-4f);
    EXPECT_NEAR(ball.GetTransform().Position().y, BallController::BottomY, 1e-4f);
    // Further steps would expose a body that still held the old position or velocity and pulled
    // the ball off the line again.
    engine.StepFrames(2);
    EXPECT_NEAR(ball.GetTransform().Position().y, BallController::BottomY, 1e-4f);
}

TEST_F(BallControllerTest, ABallSlowAtTwoStallChecksIsSentOffOnceWithALogLine) {
    BallController& ball = Ball({0.0f, 0.0f});
    Fly(ball, {0.05f, 0.0f});
    // Checks come every 11 physics steps (more than 0.2 s apart); 16 steps hold the first.
    engine.StepFrames(16);
    EXPECT_EQ(log.Count("Ball Stuck"), 0);
    EXPECT_NEAR(Body(ball).Velocity().x, 0.05f, 1e-5f);
    // The queued draw decides the sideways speed: a unit value u maps to 26u - 13, so 1.0 gives
    // +13 and 0.25 gives -6.5. It is queued only now so that the second check uses it.
    engine::Random::Generator().QueueDraws({engine::RandomGenerator::WordForUnit(1.0f)});
    // Checks are 11 steps apart, so any 11 further steps hold exactly one more of them.
    engine.StepFrames(11);
    EXPECT_EQ(log.Count("Ball Stuck"), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Ball Stuck"));
    ExpectNear(Body(ball).Velocity(), {13.0f, 0.0f}, "sent off");
    engine.StepFrames(60);
    EXPECT_EQ(log.Count("Ball Stuck"), 1);
}

TEST_F(BallControllerTest, ASlowBallStaysMarkedThroughAFastCheckAndIsFreedAtTheNextSlowOne) {
    BallController& ball = Ball({0.0f, 0.0f});
    Fly(ball, {0.0f, 0.05f});
    engine.StepFrames(16);  // first check: slow, marked
    Body(ball).SetVelocity({0.0f, 3.0f});
    engine.StepFrames(11);  // second check: fast, still marked
    EXPECT_EQ(log.Count("Ball Stuck"), 0);
    ExpectNear(Body(ball).Velocity(), {0.0f, 3.0f}, "fast check");
    Body(ball).SetVelocity({0.0f, 0.05f});
    engine::Random::Generator().QueueDraws({engine::RandomGenerator::WordForUnit(0.25f)});
    engine.StepFrames(11);  // third check: slow again, freed
    EXPECT_EQ(log.Count("Ball Stuck"), 1);
    // The freeing draw replaces x with -6.5, keeps y at 0.05 and scales to 13, giving about (-13,
    // 0.1). The flat fix plays no part here, or y would have become 1.4.
    ExpectNear(Body(ball).Velocity(), AtSpeed13({-6.5f, 0.05f}), "freed");
}

TEST_F(BallControllerTest, AResetBallIsNotCheckedAndARestingBallNeverStalls) {
    BallController& ball = Ball({0.0f, 0.0f});
    // Sixty steps span several check intervals, yet a ball that was not launched stays unlogged
    // and still.
    engine.StepFrames(60);
    EXPECT_EQ(log.Count("Ball Stuck"), 0);
    EXPECT_EQ(Body(ball).Velocity(), engine::Vector2::Zero());
}

TEST_F(BallControllerTest, EnteringABoosterTurnsTheBallAtRandomKeepingItsVerticalSpeed) {
    engine::GameObject& booster = world.CreateObject("Randomizer");
    booster.SetTag("RandomBooster");
    booster.GetTransform().SetPosition(engine::Vector2{0.0f, 1.0f});
    booster.AddComponent<engine::CircleCollider>(0.3f).SetTrigger(true);
    BallController& ball = Ball({0.0f, -1.0f});
    engine::Random::Generator().QueueDraws({engine::RandomGenerator::WordForUnit(0.75f)});
    Fly(ball, {0.0f, 13.0f});
    // The areas overlap once the centres are 0.4 apart, at y = 0.6, which the ball reaches on the
    // 7th step. The draw of 0.75 gives x = 6.5 beside the kept y of 13, and scaling makes that
    // about (5.81, 11.63).
    engine.StepFrames(15);
    // A trigger raises no contact, so the turn cannot have come from a bounce.
    EXPECT_TRUE(probe->seen.empty());
    ExpectNear(Body(ball).Velocity(), AtSpeed13({6.5f, 13.0f}), "boosted");

    // A resting ball in the area stays where it is.
    BallController& resting = Ball({0.0f, 1.0f});
    engine.StepFrames(5);
    EXPECT_EQ(Body(resting).Velocity(), engine::Vector2::Zero());
}

}  // namespace
}  // namespace quendle
