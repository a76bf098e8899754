/*
 * Exercises the game harness from the outside: a first test boots the installed game and then
 * compares the process-wide slots with what they were before. A second leaves state behind in one
 * harness and looks for it in the next. The last steps frames against a counter. The inner blocks
 * matter, because the harness's destructor has to run before the checks that follow them.
 */
#include "tests/harness/GameHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "device/mail/MailComposer.h"
#include "device/platform_info/DevicePlatform.h"
#include "engine/crash_log/CrashLog.h"
#include "engine/files/Files.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "game/board/BoardPhysics.h"
#include "game/meta/profile/InternetReachability.h"
#include "plugins/VeltoLogController.h"

namespace quendle::testing {
namespace {

TEST(GameHarness, BootsTheInstalledGameToTheMenuAndCleansUpAfterwards) {
    // Taken before the harness exists, so that the check after the block compares addresses and
    // proves the same store is back, not merely an equal one.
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
        // The second call returns early and logs one error, which the next line counts.
        harness.InstallGame();
        EXPECT_EQ(harness.log.Count("already installed"), 1);
        engine::PhysicsSystem& physics = harness.services.Physics();
        EXPECT_EQ(physics.Layers().NameToLayer("Brick"), BoardPhysics::BrickLayer);
        EXPECT_FALSE(physics.GetLayerCollision(BoardPhysics::BallLayer, BoardPhysics::BallLayer));

        harness.engine.Boot("StarterScene");
        EXPECT_GT(harness.FramesUntilScene("MenuScene"), 0);
        // A condition that never holds uses up its limit of 3 frames and gives -1, which is also
        // why the menu check above asks for more than 0.
        EXPECT_EQ(harness.FramesUntil([] { return false; }, 3), -1);
    }
    EXPECT_EQ(&engine::Preferences::Current(), &outside);
    EXPECT_EQ(engine::EngineServices::Current(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(folder));
}

struct SilentComposer final : device::MailComposer {
    void Compose(const std::string&) override {}
};

// What a test installs and leaves behind, in any layer, is gone for the next harness: no
// harness lists the slots it resets.
TEST(GameHarness, ANewHarnessFindsNothingTheLastTestLeftInAnyLayer) {
    // Declared outside the block because the installed pointer and the reporter's captured
    // reference must outlive the first harness.
    SilentComposer composer;
    int reporterCalls = 0;
    {
        GameHarness harness;
        device::DevicePlatform platform;
        platform.deviceModel = "left over";
        device::DevicePlatform::SetCurrent(platform);
        device::MailComposer::SetCurrent(&composer);
        InternetReachability::SetReporter([&reporterCalls] {
            ++reporterCalls;
            return NetworkReachability::NotReachable;
        });
        velto::VeltoLogController::IsLoggingEnabled = true;
        engine::CrashLog::Current().SetUserId("left-over");
        engine::CrashLog::Current().Write("left over");
    }
    GameHarness next;
    EXPECT_EQ(device::DevicePlatform::Current().deviceModel, device::DevicePlatform{}.deviceModel);
    EXPECT_EQ(device::MailComposer::Current(), nullptr);
    (void)InternetReachability::Current();
    // A reporter that had survived would have run in the call above and made this 1.
    EXPECT_EQ(reporterCalls, 0);
    EXPECT_FALSE(velto::VeltoLogController::IsLoggingEnabled);
    EXPECT_EQ(engine::CrashLog::Current().UserId(), "");
    EXPECT_TRUE(engine::CrashLog::Current().Lines().empty());
}

TEST(GameHarness, CountsTheFramesUntilAConditionHolds) {
    GameHarness harness(std::chrono::milliseconds{20});
    int updates = 0;
    harness.engine.AddFrameHook(engine::FramePhase::Update, [&updates] { ++updates; });
    EXPECT_EQ(harness.FramesUntil([&updates] { return updates == 4; }), 4);
    // Four frames of 20 ms make 0.08 s.
    EXPECT_NEAR(engine::Time::UnscaledTime(), 0.08, 1e-9);
}

}  // namespace
}  // namespace quendle::testing
