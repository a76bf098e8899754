/*
 * Plays twelve balls through a real level for 1000 physics steps and checks the velocity after
 * each recorded contact. Templates and the level record come from the game's resources,
 * BlockBodyBuilder turns them into bodies, and four walls close the area. Probes placed after the
 * controllers collect the fixed velocities, which are examined only once the run is over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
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
#include "game/board/BallController.h"
#include "game/board/BlockBodyBuilder.h"
#include "game/board/BlockTemplates.h"
#include "game/board/BlockTypes.h"
#include "game/board/BoardGrid.h"
#include "game/board/LevelRecords.h"

namespace quendle {
namespace {

// Sits on a ball after its BallController and writes down what each contact left it with.
class FixedVelocityProbe final : public engine::Component, public engine::PhysicsListener {
public:
    void OnContactBegin(const engine::Collision& collision) override {
        // Touching the bottom stops the ball, so its velocity there is zero and would fail the
        // speed check.
        if (!collision.gameObject->CompareTag("Bottom")) {
            seen.push_back(GetComponent<engine::RigidBody>()->Velocity());
        }
    }
    std::vector<engine::Vector2> seen;
};

constexpr std::chrono::milliseconds OneStepPerFrame{20};

// Balls flying through a shipped level built from the shipped templates: every contact, with
// walls and with bricks of every shape, leaves a ball at speed 13 and out of flat and steep flight.
TEST(BallInFieldTest, BallsInAShippedLevelLeaveEveryContactFixed) {
    engine::EngineHarness harness{OneStepPerFrame};
    engine::Engine& engine = harness.engine;
    engine::PhysicsSystem physics{engine};
    physics.SetGravity({0.0f, 0.0f});
    // A fixed seed makes the run repeatable, including random turns taken on the way.
    engine::Random::InitState(7);
    engine::World& world = engine.GetWorld();

    std::map<BlockType, BlockTemplate> templates;
    for (BlockTemplate& block : BlockTemplates::LoadFromResources()) {
        // Moving out of the loaded list is fine because the loop is its only user. If a kind came
        // twice, the later template would win here.
        templates[block.type] = std::move(block);
    }
    const auto record = LevelRecords::LoadForPlay(300);
    ASSERT_TRUE(record.has_value());
    // The field brought down so its blocks stand in the playing area.
    engine::GameObject& field = world.CreateObject("Field");
    // Blocks are children placed by local position, so shifting the field moves the whole level at
    // once.
    field.GetTransform().SetPosition(engine::Vector2{0.0f, -6.0f * BoardGrid::CellHeight});
    int blocks = 0;
    for (const BlockDTO& block : record->blocks) {
        engine::GameObject& object = world.CreateObject(std::string(BlockTypes::NameOf(block.type)), &field);
        object.GetTransform().SetLocalPosition(BoardGrid::CellPosition({block.x, block.y}));
        // at() throws for a kind without a template, which fails the test instead of quietly
        // leaving a gap in the level.
        BlockBodyBuilder::Build(object, templates.at(block.type));
        ++blocks;
    }
    ASSERT_GT(blocks, 10);
    const auto wall = [&](const char* name, engine::Vector2 center, engine::Vector2 size, const char* tag) {
        engine::GameObject& object = world.CreateObject(name);
        object.SetTag(tag);
        object.GetTransform().SetPosition(center);
        object.AddComponent<engine::BoxCollider>(size).SetMaterial({0.0f, 1.0f});
    };
    // The inner faces lie at x = ±3.4, y = 4.4 and y = -4.7. Balls start at y = -4.3 with radius
    // 0.1, so they begin clear of the bottom.
    wall("Left", {-3.6f, 0.0f}, {0.4f, 20.0f}, "Untagged");
    wall("Right", {3.6f, 0.0f}, {0.4f, 20.0f}, "Untagged");
    wall("Top", {0.0f, 4.6f}, {8.0f, 0.4f}, "Untagged");
    wall("Bottom", {0.0f, -4.9f}, {8.0f, 0.4f}, "Bottom");

    std::vector<FixedVelocityProbe*> probes;
    int returned = 0;
    for (int index = 0; index < 12; ++index) {
        engine::GameObject& ball = world.CreateObject("Ball");
        ball.SetTag("Ball");
        ball.SetLayer(8);
        ball.GetTransform().SetPosition(engine::Vector2{-2.5f + 0.45f * static_cast<float>(index), -4.3f});
        ball.AddComponent<engine::RigidBody>(engine::BodyType::Dynamic).SetFreezeRotation(true);
        ball.AddComponent<engine::CircleCollider>(0.1f).SetMaterial({0.0f, 1.0f});
        auto& controller = ball.AddComponent<BallController>();
        controller.OnBallReturned.Add([&returned](BallController&) { ++returned; });
        // Added after the controller, so that the recorded velocity is the one the controller
        // left.
        probes.push_back(&ball.AddComponent<FixedVelocityProbe>());
        // Half the balls leave almost flat, half almost straight up: the first contact fixes them.
        const float side = index % 4 < 2 ? 1.0f : -1.0f;
        controller.StartMovement(index % 2 == 0 ? engine::Vector2{side, 0.05f}
                                                : engine::Vector2{0.008f * side, 1.0f});
    }
    // Balls share layer 8, and switching off its collisions with itself lets them pass through
    // each other, so contacts come from walls and blocks only. It has to happen before the first
    // step.
    physics.SetLayerCollision(8, 8, false);
    engine.StepFrames(1000);

    std::size_t contacts = 0;
    for (const FixedVelocityProbe* probe : probes) {
        for (const engine::Vector2 velocity : probe->seen) {
            ++contacts;
            EXPECT_NEAR(velocity.Magnitude(), 13.0f, 1e-3f);
            // The limits lie slightly under 1.4 and 0.15 because the final scaling to 13 can shave
            // a little off a fixed component.
            EXPECT_GE(std::fabs(velocity.y), 1.39f) << velocity.x << "," << velocity.y;
            EXPECT_GE(std::fabs(velocity.x), 0.149f) << velocity.x << "," << velocity.y;
        }
    }
    // Guards against an empty pass: without contacts the loop above would check nothing.
    EXPECT_GT(contacts, 40u);
    EXPECT_EQ(returned, 12);
}

}  // namespace
}  // namespace quendle
