/*
 * Checks the floating count text on a pool in an engine stepped by hand. Each test spawns a text,
 * calls Init and counts frames to find the exact one on which it goes back. The frame before is
 * checked as well, so a timer that is too short fails just like one that is too long.
 */
#include "game/field/RotateCountText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/pool/ObjectPools.h"
#include "engine/services/testing/EngineHarness.h"
#include "engine/time/Time.h"
#include "engine/ui/WorldText.h"
#include "game/field/EffectTemplates.h"

namespace quendle {
namespace {

// 25 ms frames, so 1.5 s of game time is a whole number of frames at time scale 1 and at 2.
class RotateCountTextTest : public ::testing::Test, public engine::EngineHarness {
protected:
    RotateCountTextTest() : EngineHarness(std::chrono::milliseconds{25}) {
        // The templates go in before a test runs, since Spawn asks the pool for the text by name.
        EffectTemplates::Register(world.Templates());
        engine.StepFrames(1);
    }

    RotateCountText& Spawn() {
        engine::GameObject* object = pools.Spawn("RotateCountText", engine::Vector3::Zero());
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<RotateCountText>();
    }

    bool Spawned(const RotateCountText& text) {
        return pools.Pool("RotateCountText").IsSpawned(text.GetGameObject());
    }

    // Members are set before the constructor's body, which already uses world. The pools are built
    // from world and so must stay declared below it.
    engine::World& world = engine.GetWorld();
    engine::ObjectPools pools{world};
};

TEST_F(RotateCountTextTest, ShowsPlusTheCountAboveThePointAndGoesBackAfterOneAndAHalfSeconds) {
    struct Case {
        int rotateCount;
        engine::Vector3 position;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {3, {1.0f, -2.0f, 0.0f}, "+3"}, {0, {0.0f, 0.0f, 0.0f}, "+0"}, {12, {-2.5f, 3.75f, 0.0f}, "+12"}};
    for (const Case& c : cases) {
        RotateCountText& text = Spawn();
        text.Init(c.rotateCount, c.position);
        EXPECT_EQ(text.Text->GetText(), c.shown);
        const engine::Vector3 at = text.GetTransform().Position();
        EXPECT_FLOAT_EQ(at.x, c.position.x) << c.shown;
        EXPECT_FLOAT_EQ(at.y, c.position.y + 0.5f) << c.shown;
        // 1.5 s is 60 frames of 25 ms: after 59 (1.475 s) the text is still out, and the 60th
        // sends it back.
        engine.StepFrames(59);
        EXPECT_TRUE(Spawned(text)) << c.shown << " gone before 1.5 s";
        engine.StepFrames(1);
        EXPECT_FALSE(Spawned(text)) << c.shown << " still out at 1.5 s";
    }
}

TEST_F(RotateCountTextTest, AtTimeScaleTwoItGoesBackAfterThreeQuartersOfASecond) {
    // Each 25 ms frame now counts as 50 ms of game time, so 30 frames make up the 1.5 s.
    engine::Time::SetTimeScale(2.0);
    RotateCountText& text = Spawn();
    text.Init(3, engine::Vector3::Zero());
    engine.StepFrames(29);
    EXPECT_TRUE(Spawned(text));
    engine.StepFrames(1);
    EXPECT_FALSE(Spawned(text));
}

TEST_F(RotateCountTextTest, ShownAgainBeforeItWentBackItStaysItsFullTimeFromThen) {
    RotateCountText& text = Spawn();
    text.Init(1, engine::Vector3::Zero());
    // 40 frames use up 1 s of the first showing. If its timer ran on after the second Init, the
    // text would go back 20 frames later, well within the 59 below.
    engine.StepFrames(40);
    text.Init(2, engine::Vector3::Zero());
    engine.StepFrames(59);
    EXPECT_TRUE(Spawned(text));
    EXPECT_EQ(text.Text->GetText(), "+2");
    engine.StepFrames(1);
    EXPECT_FALSE(Spawned(text));
}

}  // namespace
}  // namespace quendle
