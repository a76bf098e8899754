/*
 * Boots the starter scene in a test engine and checks what the service locator has done by then:
 * display and frame-rate settings, random seed, logger switch, the cut of large resolutions and
 * its own registration as Instance(). The fixture supplies the engine and a captured log, and the
 * checks read global engine state or log text after Boot(). The later tests load the scene again
 * and restart the game, to pin down which locator stays registered and which is destroyed.
 */
#include "game/core/ControllerManager.h"

#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "engine/random/RandomGenerator.h"
#include "engine/time/Time.h"
#include "engine/ui/Display.h"
#include "game/core/ConfigController.h"
#include "game/meta/quests/RewardController.h"
#include "game/startup/StarterSceneFixture.h"
#include "plugins/VeltoLogController.h"

namespace quendle {
namespace {

using ControllerManagerTest = testing::StarterSceneFixture;

TEST_F(ControllerManagerTest, WakingSetsTheDisplayTheFrameRateTheSeedAndSilencesTheStudioLogger) {
    // Both start at the opposite of what the test expects, so the checks after Boot() can pass
    // only if the wake-up changed them.
    engine::Display::SetRunInBackground(true);
    velto::VeltoLogController::IsLoggingEnabled = true;
    engine.Boot("StarterScene");

    EXPECT_FALSE(engine::Display::RunInBackground());
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    EXPECT_EQ(engine::Display::SleepTimeout(), engine::Display::NeverSleep);
    EXPECT_FALSE(velto::VeltoLogController::IsLoggingEnabled);
    // Seeded with the millisecond of local time, 437.
    engine::RandomGenerator reference(437);
    // Both generators must be at their first draw: one extra draw from engine::Random during the
    // boot would shift its sequence and fail this. The wide range, 0 to 1073741824, makes a chance
    // match of two different seeds very unlikely.
    EXPECT_EQ(engine::Random::Range(0, 1 << 30), reference.Range(0, 1 << 30));

    ControllerManager* locator = ControllerManager::Instance();
    ASSERT_NE(locator, nullptr);
    EXPECT_EQ(locator->GetGameObject().GetScene(), engine.GetWorld().DontDestroyOnLoadScene());
    ASSERT_NE(locator->ConfigController.Get(), nullptr);
    EXPECT_EQ(locator->ConfigController->Timeout(), 15);  // Init ran during the wake-up
    EXPECT_NE(locator->AudioController.Get(), nullptr);
    EXPECT_NE(locator->UserController.Get(), nullptr);
    EXPECT_NE(locator->GuildController.Get(), nullptr);
    EXPECT_NE(locator->ChatController.Get(), nullptr);
    // One component per controller: the locator's is the only one.
    const auto rewards = engine.GetWorld().FindObjectsOfType<RewardController>(true);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards.front(), locator->RewardController.Get());
}

TEST_F(ControllerManagerTest, ScreensFromAThousandPixelsWideAreCutToThreeQuartersTruncated) {
    struct Case {
        int width, height;
        int newWidth, newHeight;
        const char* newLine;  // nullptr: no cut
    };
    // The cut starts at a width of exactly 1000, and height plays no part: 999 by 2000 stays. The
    // log shows the unrounded products while the display gets them truncated: 1125 * 0.75 = 843.75
    // gives 843, and 1333 * 0.75 = 999.75 gives 999, where rounding would give 844 and 1000.
    for (const Case& c : {Case{999, 2000, 999, 2000, nullptr}, Case{720, 1280, 720, 1280, nullptr},
                          Case{1000, 1600, 750, 1200, "New Resolution width: 750, height 1200"},
                          Case{1080, 2340, 810, 1755, "New Resolution width: 810, height 1755"},
                          Case{1125, 2436, 843, 1827, "New Resolution width: 843.75, height 1827"},
                          Case{1001, 1333, 750, 999, "New Resolution width: 750.75, height 999.75"}}) {
        SCOPED_TRACE(c.width);
        // The cut is made while booting, so every case needs an engine of its own with its screen
        // set before Boot(). The log is shared between the cases and is cleared for the count
        // below.
        engine::Engine local(TenMillisecondFrames());
        StartupScenes::Register(local.Scenes());
        local.GetScreen().width = c.width;
        local.GetScreen().height = c.height;
        log.Clear();
        local.Boot("StarterScene");

        EXPECT_EQ(engine::Display::Width(), c.newWidth);
        EXPECT_EQ(engine::Display::Height(), c.newHeight);
        EXPECT_TRUE(log.Contains("Original Resolution width: " + std::to_string(c.width) + ", height " +
                                 std::to_string(c.height)));
        if (c.newLine != nullptr) {
            EXPECT_TRUE(log.Contains(c.newLine));
            EXPECT_TRUE(engine::Display::FullScreen());
        } else {
            EXPECT_EQ(log.Count("New Resolution"), 0);
        }
    }
}

TEST_F(ControllerManagerTest, ASecondLocatorReportsItselfAndLeavesTheFirstRegistered) {
    engine.Boot("StarterScene");
    ControllerManager* first = ControllerManager::Instance();
    ASSERT_NE(first, nullptr);

    engine.Scenes().LoadScene("StarterScene");
    engine.Step();
    EXPECT_EQ(ControllerManager::Instance(), first);
    EXPECT_EQ(log.Count("ControllerManager already exist!"), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "ControllerManager already exist!"));
    // The second one still set up its own configuration.
    EXPECT_EQ(log.Count("DeviceUniqueSegment: "), 2);
    // The second locator is not destroyed; it merely stays unregistered.
    EXPECT_EQ(engine.GetWorld().FindObjectsOfType<ControllerManager>().size(), 2u);
}

TEST_F(ControllerManagerTest, RestartGameBringsUpAFreshLocator) {
    engine.Boot("StarterScene");
    ControllerManager* first = ControllerManager::Instance();
    ASSERT_NE(first, nullptr);
    // These references read null once their object is destroyed, while the raw pointer would
    // dangle.
    engine::ObjectRef<ControllerManager> firstRef(first);
    engine::ObjectRef<ConfigController> firstConfig = first->ConfigController;

    // Called from a frame's updates, as a button handler does: the locator goes at the end of
    // that frame and the new scene comes at the start of the next.
    bool restarted = false;
    engine.AddFrameHook(engine::FramePhase::Update, [&] {
        // The hook runs again in the second step, when `first` is already gone, so the flag limits
        // it to one call.
        if (!restarted) {
            restarted = true;
            first->RestartGame();
        }
    });
    engine.Step();
    engine.Step();
    EXPECT_EQ(firstRef.Get(), nullptr);
    EXPECT_EQ(firstConfig.Get(), nullptr);  // its controllers went with it
    ControllerManager* second = ControllerManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetGameObject().Name(), "ControllerManager");
    EXPECT_EQ(engine.Scenes().ActiveScene().name, "StarterScene");
    EXPECT_EQ(log.Count("ControllerManager already exist!"), 0);
    EXPECT_EQ(engine.GetWorld().FindObjectsOfType<ControllerManager>().size(), 1u);
}

}  // namespace
}  // namespace quendle
