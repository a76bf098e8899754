/*
 * Sets up a complete field for tests and offers helpers that place blocks, balls, trigger areas
 * and walls on it. The constructor fixes the shared state first (physics, random seed, time scale,
 * live-beam count), then registers the effect templates and builds the field with its block
 * templates, and finally steps one frame. Tests then place their objects and advance time with
 * StepFrames or Seconds. The references at the end are bound before the constructor's body runs,
 * so the body can already use them.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/pool/ObjectPools.h"
#include "engine/random/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/services/testing/EngineHarness.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenDriver.h"
#include "engine/ui/WorldText.h"
#include "game/board/BallController.h"
#include "game/board/BlockPrefabController.h"
#include "game/board/BlockTemplates.h"
#include "game/board/BoardGrid.h"
#include "game/board/GameplayPoolController.h"
#include "game/field/BlockFactory.h"
#include "game/field/BrickController.h"
#include "game/field/EffectTemplates.h"
#include "game/field/LevelController.h"

namespace quendle {

// A headless board with real physics on the engine harness: one fixed step per 20 ms frame,
// tweens, pools with the real effect templates, the shipped block templates and a field at the
// board origin.
class FieldFixture : public ::testing::Test, public engine::EngineHarness {
public:
    FieldFixture() : EngineHarness(std::chrono::milliseconds{20}) {
        physics.SetGravity({0.0f, 0.0f});
        // Balls pass through one another, so a volley's balls meet only blocks, walls and areas.
        physics.SetLayerCollision(BallLayer, BallLayer, false);
        // A fixed seed makes the random draws of a test repeat from run to run; a test that needs
        // another seed sets it afterwards.
        engine::Random::InitState(11);
        engine::Time::SetTimeScale(1.0);
        // The count is static and outlives a board. It is cleared here and again in the
        // destructor, so beams left alive by one test cannot use up the cap of the next.
        GameplayPoolController::ActiveLaserCount = 0;
        EffectTemplates::Register(world.Templates());
        auto& templatesObject = world.CreateObject("BlockPrefabController");
        blockTemplates = &templatesObject.AddComponent<BlockPrefabController>();
        blockTemplates->BlockPrefabs = BlockTemplates::LoadFromResources();
        fieldObject = &world.CreateObject("LevelController");
        field = &fieldObject->AddComponent<LevelController>();
        // Set directly, so the field needs no ControllerManager to find its templates; Awake fills
        // this reference only while it is empty.
        field->BlockPrefabs = blockTemplates;
        engine.StepFrames(1);
    }

    ~FieldFixture() override { GameplayPoolController::ActiveLaserCount = 0; }

    // Goes straight to the factory and not through LevelController::CreateBlock, so the field does
    // not list the block: it neither moves it at a step nor counts it or listens to it.
    BlockController* Block(BlockType type, BoardCell cell) {
        return BlockFactory::Create(*blockTemplates->GetBlockPrefab(type), *fieldObject,
                                    BoardGrid::CellPosition(cell));
    }

    BrickController& Brick(BlockType type, BoardCell cell, int health, int colorLimit = 50) {
        // The type has to be a brick kind, as the cast gives null for other blocks. Health is set
        // before the colour limits, the same order LevelController uses.
        auto* brick = dynamic_cast<BrickController*>(Block(type, cell));
        EXPECT_NE(brick, nullptr);
        brick->Init(health);
        brick->SetColorLimits(colorLimit);
        return *brick;
    }

    BallController& Ball(engine::Vector2 at, engine::Vector2 direction, int power = 1) {
        engine::GameObject& ball = world.CreateObject("Ball");
        // The tag is what blocks compare on contact; the layer is what the constructor's collision
        // rule goes by.
        ball.SetTag("Ball");
        ball.SetLayer(BallLayer);
        ball.GetTransform().SetPosition(at);
        ball.AddComponent<engine::RigidBody>(engine::BodyType::Dynamic).SetFreezeRotation(true);
        ball.AddComponent<engine::CircleCollider>(0.1f).SetMaterial({0.0f, 1.0f});
        auto& controller = ball.AddComponent<BallController>();
        // The power is set before the ball starts to move, so its first hit already counts with
        // it.
        controller.BallPower = power;
        controller.StartMovement(direction);
        return controller;
    }

    engine::GameObject& Area(const char* tag, engine::Vector2 center, engine::Vector2 size) {
        engine::GameObject& area = world.CreateObject(tag);
        area.SetTag(tag);
        area.GetTransform().SetPosition(center);
        // A trigger reports what enters it without stopping it, so blocks can step into the area.
        area.AddComponent<engine::BoxCollider>(size).SetTrigger(true);
        return area;
    }

    void Walls() {
        const auto wall = [this](const char* name, engine::Vector2 center, engine::Vector2 size,
                                 const char* tag) {
            engine::GameObject& object = world.CreateObject(name);
            object.SetTag(tag);
            object.GetTransform().SetPosition(center);
            object.AddComponent<engine::BoxCollider>(size).SetMaterial({0.0f, 1.0f});
        };
        wall("Left", {-3.45f, 0.0f}, {0.2f, 20.0f}, "Untagged");
        wall("Right", {3.45f, 0.0f}, {0.2f, 20.0f}, "Untagged");
        wall("Top", {0.0f, 4.2f}, {8.0f, 0.2f}, "Untagged");
        // Only this wall carries the "Bottom" tag, which sets the end of a ball's flight apart
        // from an ordinary bounce.
        wall("Bottom", {0.0f, -4.66f}, {8.0f, 0.2f}, "Bottom");
    }

    // Adding 0.5 rounds to the nearest frame, because a quotient such as 0.3 / 0.02 may come out
    // just below 15 and would be cut to 14.
    void Seconds(double seconds) { engine.StepFrames(static_cast<int>(seconds / 0.02 + 0.5)); }

    static constexpr int BallLayer = 8;

    engine::PhysicsSystem& physics = services.Physics();
    engine::TweenDriver& tweens = services.Tweens();
    engine::World& world = engine.GetWorld();
    engine::ObjectPools& pools = services.Pools();
    BlockPrefabController* blockTemplates = nullptr;
    engine::GameObject* fieldObject = nullptr;
    LevelController* field = nullptr;
};

}  // namespace quendle
