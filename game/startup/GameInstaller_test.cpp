/*
 * Boots the installed game and checks what the installation brings into a run: remote settings,
 * the web3 SDK, the shared block templates and the sign-in that waits for analytics. The remote
 * settings tests go through BootWithRemoteFile, which writes the file first, then installs, boots
 * and steps to the menu. That order matters because GameInstaller::Install looks for the file
 * once, when it is called, and posts the loading to the main thread. The sign-in test steps the
 * engine itself, as it has to note the frame in which each state is first seen.
 */
#include "game/startup/GameInstaller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>

#include "device/auth/AnonymousAuth.h"
#include "device/installed_apps/InstalledApps.h"
#include "engine/files/Files.h"
#include "framework/core/IAnalyticsManager.h"
#include "framework/core/NorvoGameManager.h"
#include "game/board/BlockPrefabController.h"
#include "game/core/ConfigController.h"
#include "game/core/ControllerManager.h"
#include "game/field/LevelController.h"
#include "game/match/MatchMakingController.h"
#include "game/meta/profile/UserController.h"
#include "tests/harness/GameHarness.h"
#include "web3/MainThreadDispatcher.h"
#include "web3/OvoPlatformController.h"

namespace quendle {
namespace {

class GameInstallerTest : public ::testing::Test, public testing::GameHarness {
protected:
    // A run of the installed game from its first scene to the menu.
    ConfigController& BootWithRemoteFile(const char* text, std::string_view firstScene = "BootScene") {
        // Null means a run without a remote file, which differs from an empty text: that would
        // still create one.
        if (text != nullptr) {
            EXPECT_TRUE(
                engine::Files::WriteAllText(DataFolder() / GameInstaller::RemoteSettingsFileName, text));
        }
        InstallGame();
        engine.Boot(std::string(firstScene));
        EXPECT_GT(FramesUntilScene("MenuScene"), 0);
        return *ControllerManager::Instance()->ConfigController;
    }

    // The remote values in force, and the A/B value stored for the next run.
    void ExpectRemoteValuesTaken(const ConfigController& config) {
        EXPECT_EQ(config.Timeout(), 30);
        // The file gives this member as the string "x", so the default of 10 has to stand while
        // the members around it are taken.
        EXPECT_EQ(config.ConnectionTimeout(), 10);
        EXPECT_EQ(config.AbTestValue(), 7);
        // The fallback of -1 tells a key that was never stored from a stored 7.
        EXPECT_EQ(preferences.GetInt("AbTestValue", -1), 7);
    }

    static constexpr const char* RemoteFile = R"({"Timeout":30,"ConnectionTimeout":"x","AbTestValue":7})";
};

TEST_F(GameInstallerTest, AFullBootTakesTheRemoteFileReadWhileTheBootSceneRan) {
    ExpectRemoteValuesTaken(BootWithRemoteFile(RemoteFile));
}

TEST_F(GameInstallerTest, BootingTheStarterSceneDirectlyTakesTheRemoteFileWhenItArrives) {
    // No boot scene runs ahead of the starter scene here, so the configuration gets no head start
    // from the file having been read earlier.
    ExpectRemoteValuesTaken(BootWithRemoteFile(RemoteFile, "StarterScene"));
}

TEST_F(GameInstallerTest, AnUnreadableRemoteFileIsReportedOnceAndChangesNothing) {
    // The text breaks off after a complete Timeout member. The default of 15 below shows that
    // nothing is taken from the part before the break.
    ConfigController& config = BootWithRemoteFile("{\"Timeout\": 30,");
    EXPECT_EQ(config.Timeout(), 15);
    EXPECT_EQ(log.Count("Remote settings not updated"), 1);
    EXPECT_FALSE(preferences.HasKey("AbTestValue"));
}

TEST_F(GameInstallerTest, WithoutARemoteFileTheDefaultsStand) {
    ConfigController& config = BootWithRemoteFile(nullptr);
    EXPECT_EQ(config.Timeout(), 15);
    EXPECT_EQ(config.AbTestValue(), 1);
    // The shorter fragment covers the failure message too: a file that does not exist is not an
    // error.
    EXPECT_EQ(log.Count("Remote settings"), 0);
    EXPECT_FALSE(preferences.HasKey("AbTestValue"));
}

TEST_F(GameInstallerTest, TheGameStartsTheWeb3SdkAroundItsFirstScene) {
    BootWithRemoteFile(nullptr);
    // The SDK root, kept across scenes, carries the SDK's dispatcher.
    const auto kept = engine.GetWorld().RootObjects(engine.GetWorld().DontDestroyOnLoadScene());
    // Counted rather than searched for, so a second dispatcher among the kept objects fails as
    // well.
    EXPECT_EQ(std::count_if(kept.begin(), kept.end(),
                            [](const engine::GameObject* object) {
                                return object->GetComponent<omnara::MainThreadDispatcher>() != nullptr;
                            }),
              1);
    EXPECT_EQ(log.Count("[OmnaraSDK] Initializing Ostra Platform"), 1);
    EXPECT_NE(omnara::OvoPlatformController::Client(), nullptr);
    EXPECT_NE(device::InstalledApps::Current(), nullptr);
}

TEST_F(GameInstallerTest, EveryLevelTakesTheBlockTemplatesReadOnceForTheRun) {
    InstallGame();
    engine.Boot("StarterScene");
    ASSERT_GT(FramesUntilScene("MenuScene"), 0);
    ControllerManager::Instance()->MatchMakingController->StartMatch(1);
    ASSERT_GT(FramesUntilScene("GameplayScene"), 0);
    engine.Step();
    const ControllerManager* locator = ControllerManager::Instance();
    ASSERT_TRUE(locator->BlockPrefabController);
    EXPECT_NE(locator->BlockPrefabController->GetBlockPrefab(BlockType::Brick), nullptr);
    const LevelController* field = engine.GetWorld().FindObjectOfType<LevelController>();
    ASSERT_NE(field, nullptr);
    // Comparing the pointers shows that the level uses the very controller the locator holds, not
    // another one with equal templates.
    EXPECT_EQ(field->BlockPrefabs.Get(), locator->BlockPrefabController.Get());
}

// The installed game signs in once the framework host's analytics module has completed, which
// its own start-up step decides: no publisher backend or consent is needed for it.
class SignInWaitTest : public ::testing::Test, public testing::GameHarness {
protected:
    SignInWaitTest() : GameHarness(std::chrono::milliseconds(100)) {}
};

TEST_F(SignInWaitTest, TheSignInWaitsForTheFrameworksAnalyticsModuleAndGoesOnOnceItCompletes) {
    InstallGame();
    engine.Boot("StarterScene");
    // Frame numbers of the first sighting, with -1 for not seen yet. The loop ends when the
    // sign-in is available or after 600 frames.
    int completedAt = -1;
    int availableAt = -1;
    for (int frame = 0; frame < 600 && availableAt < 0; ++frame) {
        engine.Step();
        const norvo::NorvoGameManager* host = norvo::NorvoGameManager::Instance();
        const norvo::IAnalyticsManager* analytics = host != nullptr ? host->AnalyticsManager() : nullptr;
        const ControllerManager* locator = ControllerManager::Instance();
        const UserController* user = locator != nullptr ? locator->UserController.Get() : nullptr;
        // Both states are read after the same step, so they may share a frame. With completion at
        // frame 40, availability at 40, 41 or 42 passes and 39 or 43 fails.
        if (completedAt < 0 && analytics != nullptr && analytics->IsInitCompleted()) {
            completedAt = frame;
        }
        if (user != nullptr && user->IsFirebaseAvailable()) {
            availableAt = frame;
        }
    }
    ASSERT_GE(completedAt, 0);
    EXPECT_GE(availableAt, completedAt);
    EXPECT_LE(availableAt, completedAt + 2);
    EXPECT_TRUE(norvo::NorvoGameManager::Instance()->AnalyticsManager()->IsReadyToTrack());
    // The module completes and can track although the framework itself has not started, so the
    // sign-in must not wait for that start.
    EXPECT_FALSE(log.Contains("[NORVO] Norvo SDK started"));
}

}  // namespace
}  // namespace quendle
