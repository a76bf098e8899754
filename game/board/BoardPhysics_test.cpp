/*
 * Checks the board's physics settings by reading them back and by letting balls fly. The fixture
 * configures its physics system once per test, Ball launches bodies on the ball layer, and a
 * ContactCounter on each records what it hit.
 */
#include "game/board/BoardPhysics.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/Engine.h"
#include "engine/services/testing/EngineHarness.h"

namespace quendle {
namespace {

// Counts the beginnings of contacts, so a touch lasting several steps still adds one.
class ContactCounter final : public engine::Component, public engine::PhysicsListener {
public:
    void OnContactBegin(const engine::Collision&) override { ++contacts; }
    int contacts = 0;
};

class BoardPhysicsTest : public ::testing::Test, public engine::EngineHarness {
protected:
    BoardPhysicsTest() { BoardPhysics::Configure(physics); }

    // The layer matters here: it is what exempts the balls from hitting one another. The returned
    // counter also gives access to its ball through the component.
    ContactCounter& Ball(engine::Vector2 at, engine::Vector2 velocity) {
        engine::GameObject& ball = engine.GetWorld().CreateObject("Ball");
        ball.SetLayer(BoardPhysics::BallLayer);
        ball.GetTransform().SetPosition(at);
        ball.AddComponent<engine::CircleCollider>(0.1f).SetMaterial({0.0f, 1.0f});
        ball.AddComponent<engine::RigidBody>(engine::BodyType::Dynamic).SetVelocity(velocity);
        return ball.AddComponent<ContactCounter>();
    }

    engine::PhysicsSystem physics{engine};
};

TEST_F(BoardPhysicsTest, NamesTheLayersAndSetsTheWorldOnce) {
    // The fixture's constructor has already made the first call.
    BoardPhysics::Configure(physics);  // a second time changes nothing
    const engine::LayerTable& layers = physics.Layers();
    EXPECT_EQ(layers.NameToLayer("Ball"), 8);
    EXPECT_EQ(layers.NameToLayer("Wall"), 9);
    EXPECT_EQ(layers.NameToLayer("EditorTile"), 11);
    EXPECT_EQ(layers.NameToLayer("Brick"), 14);
    EXPECT_EQ(physics.Gravity(), (engine::Vector2{0.0f, 0.0f}));
    EXPECT_FALSE(physics.GetLayerCollision(BoardPhysics::BallLayer, BoardPhysics::BallLayer));
    // Only the ball-to-ball pair may be switched off; balls must still hit the default layer,
    // walls and bricks.
    for (const int other : {0, BoardPhysics::WallLayer, BoardPhysics::BrickLayer}) {
        EXPECT_TRUE(physics.GetLayerCollision(BoardPhysics::BallLayer, other)) << other;
    }
}

TEST_F(BoardPhysicsTest, BallsPassThroughEachOtherAndBounceOffBricks) {
    // Two balls head-on along y = 0, and a third flying up into a brick.
    ContactCounter& left = Ball({-1.0f, 0.0f}, {5.0f, 0.0f});
    // At speed 5 for 0.6 s each of these two travels 3 units, so they meet at x = 0 and end near 2
    // and -2, short of the climber at x = 3.
    ContactCounter& right = Ball({1.0f, 0.0f}, {-5.0f, 0.0f});
    ContactCounter& climber = Ball({3.0f, -1.0f}, {0.0f, 5.0f});
    engine::GameObject& brick = engine.GetWorld().CreateObject("Brick");
    brick.SetLayer(BoardPhysics::BrickLayer);
    // The brick's lower face is at 0.5 - 0.34 = 0.16, so a ball of radius 0.1 touches it with its
    // centre at 0.06, about 0.21 s after starting from -1.
    brick.GetTransform().SetPosition(engine::Vector2{3.0f, 0.5f});
    brick.AddComponent<engine::BoxCollider>(engine::Vector2{0.68f, 0.68f});
    brick.AddComponent<engine::RigidBody>(engine::BodyType::Static);

    engine.StepFrames(60);  // 0.6 s: the balls have crossed, the climber has hit
    EXPECT_EQ(left.contacts, 0);
    EXPECT_EQ(right.contacts, 0);
    // Being past the other ball's starting point shows that it went through instead of bouncing
    // back.
    EXPECT_GT(left.GetTransform().Position().x, 1.0f);
    EXPECT_LT(right.GetTransform().Position().x, -1.0f);
    EXPECT_EQ(climber.contacts, 1);
    // A downward velocity shows that the climber was turned around, not just stopped or let
    // through.
    EXPECT_LT(climber.GetGameObject().GetComponent<engine::RigidBody>()->Velocity().y, 0.0f);
}

}  // namespace
}  // namespace quendle
