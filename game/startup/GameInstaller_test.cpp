#include "game/startup/GameInstaller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>

#include "device/auth/AnonymousAuth.h"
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

namespace quendle {
namespace {

class GameInstallerTest : public ::testing::Test, public testing::GameHarness {
protected:
    // A run of the installed game from its first scene to the menu.
    ConfigController& BootWithRemoteFile(const char* text, std::string_view firstScene = "BootScene") {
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
        EXPECT_EQ(config.ConnectionTimeout(), 10);
        EXPECT_EQ(config.AbTestValue(), 7);
        EXPECT_EQ(preferences.GetInt("AbTestValue", -1), 7);
    }

    static constexpr const char* RemoteFile = R"({"Timeout":30,"ConnectionTimeout":"x","AbTestValue":7})";
};

TEST_F(GameInstallerTest, AFullBootTakesTheRemoteFileReadWhileTheBootSceneRan) {
    ExpectRemoteValuesTaken(BootWithRemoteFile(RemoteFile));
}

TEST_F(GameInstallerTest, BootingTheStarterSceneDirectlyTakesTheRemoteFileWhenItArrives) {
    ExpectRemoteValuesTaken(BootWithRemoteFile(RemoteFile, "StarterScene"));
}

TEST_F(GameInstallerTest, AnUnreadableRemoteFileIsReportedOnceAndChangesNothing) {
    ConfigController& config = BootWithRemoteFile("{\"Timeout\": 30,");
    EXPECT_EQ(config.Timeout(), 15);
    EXPECT_EQ(log.Count("Remote settings not updated"), 1);
    EXPECT_FALSE(preferences.HasKey("AbTestValue"));
}

TEST_F(GameInstallerTest, WithoutARemoteFileTheDefaultsStand) {
    ConfigController& config = BootWithRemoteFile(nullptr);
    EXPECT_EQ(config.Timeout(), 15);
    EXPECT_EQ(config.AbTestValue(), 1);
    EXPECT_EQ(log.Count("Remote settings"), 0);
    EXPECT_FALSE(preferences.HasKey("AbTestValue"));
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
    EXPECT_EQ(field->BlockPrefabs.Get(), locator->BlockPrefabController.Get());
}

// The installed game signs in once the framework host's analytics module is ready; the host's
// module of this build never completes, so two minutes on no sign-in has been tried and the
// backend requests go without a session.
class SignInWaitTest : public ::testing::Test, public testing::GameHarness {
protected:
    SignInWaitTest() : GameHarness(std::chrono::milliseconds(100)) {}
};

TEST_F(SignInWaitTest, NoSignInIsTriedWhileTheFrameworksAnalyticsModuleIsNotReady) {
    InstallGame();
    engine.Boot("StarterScene");
    ASSERT_GT(FramesUntilScene("MenuScene"), 0);
    ASSERT_NE(device::AnonymousAuth::Current(), nullptr);
    engine.StepFrames(1200);
    const norvo::NorvoGameManager* host = norvo::NorvoGameManager::Instance();
    ASSERT_NE(host, nullptr);
    ASSERT_NE(host->AnalyticsManager(), nullptr);
    EXPECT_FALSE(host->AnalyticsManager()->IsInitCompleted());
    const UserController& user = *ControllerManager::Instance()->UserController;
    EXPECT_FALSE(user.IsFirebaseAvailable());
    EXPECT_FALSE(user.IsLoggedIn());
    EXPECT_TRUE(user.Token().empty());
    EXPECT_EQ(log.Count("SignInAnonymouslyAsync"), 0);
}

}  // namespace
}  // namespace quendle
