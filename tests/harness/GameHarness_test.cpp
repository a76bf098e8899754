#include "tests/harness/GameHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/files/Files.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "game/board/BoardPhysics.h"

namespace quendle::testing {
namespace {

TEST(GameHarness, BootsTheInstalledGameToTheMenuAndCleansUpAfterwards) {
    engine::Preferences& outside = engine::Preferences::Current();
    std::filesystem::path folder;
    {
        GameHarness harness;
        folder = harness.DataFolder();
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        EXPECT_EQ(engine::Files::DataFolder(), folder);
        EXPECT_EQ(&engine::Preferences::Current(), &harness.preferences);
        EXPECT_EQ(engine::EngineServices::Current(), &harness.services);
        EXPECT_EQ(engine::DeviceClock::Current().UtcNowMilliseconds().value, GameHarness::StartUtcMs);

        harness.InstallGame();
        harness.InstallGame();
        EXPECT_EQ(harness.log.Count("already installed"), 1);
        engine::PhysicsSystem& physics = harness.services.Physics();
        EXPECT_EQ(physics.Layers().NameToLayer("Brick"), BoardPhysics::BrickLayer);
        EXPECT_FALSE(physics.GetLayerCollision(BoardPhysics::BallLayer, BoardPhysics::BallLayer));

        harness.engine.Boot("StarterScene");
        EXPECT_GT(harness.FramesUntilScene("MenuScene"), 0);
        EXPECT_EQ(harness.FramesUntil([] { return false; }, 3), -1);
    }
    EXPECT_EQ(&engine::Preferences::Current(), &outside);
    EXPECT_EQ(engine::EngineServices::Current(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(GameHarness, CountsTheFramesUntilAConditionHolds) {
    GameHarness harness(std::chrono::milliseconds{20});
    int updates = 0;
    harness.engine.AddFrameHook(engine::FramePhase::Update, [&updates] { ++updates; });
    EXPECT_EQ(harness.FramesUntil([&updates] { return updates == 4; }), 4);
    EXPECT_NEAR(engine::Time::UnscaledTime(), 0.08, 1e-9);
}

}  // namespace
}  // namespace quendle::testing
