/*
 * Each test boots the installed game from its starter scene with a data folder of its own, in
 * which a remote settings file may or may not lie. The values are then read from the configuration
 * that the registered locator references, so the whole path from file to controller is covered.
 */
#include "game/core/GameCoreInstaller.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/files/Files.h"
#include "game/core/ConfigController.h"
#include "game/core/ControllerManager.h"
#include "game/core/StarterSceneFixture.h"

namespace quendle {
namespace {

class GameCoreInstallerTest : public testing::StarterSceneFixture {
protected:
    GameCoreInstallerTest() {
        // The folder carries the test's name, so tests do not see each other's files, and
        // leftovers of an aborted run are removed first.
        folder = std::filesystem::temp_directory_path() /
                 ("quendle-installer-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Files::SetDataFolder(folder);
    }
    ~GameCoreInstallerTest() override {
        // The data folder is reset before deletion, so the engine is not left pointing at a
        // removed path.
        engine::Files::SetDataFolder({});
        std::filesystem::remove_all(folder);
    }

    // A run of the installed game: boots "StarterScene" and steps one frame.
    ConfigController& BootWithRemoteFile(const char* text) {
        // A null text means that no file is written at all; the file must exist before the
        // installation and boot that follow.
        if (text != nullptr) {
            EXPECT_TRUE(
                engine::Files::WriteAllText(folder / GameCoreInstaller::RemoteSettingsFileName, text));
        }
        GameCoreInstaller::Install(engine);
        engine.Boot("StarterScene");
        engine.Step();
        return *ControllerManager::Instance()->ConfigController;
    }

    std::filesystem::path folder;
};

TEST_F(GameCoreInstallerTest, TheRemoteFileArrivesOnceTheConfigurationListens) {
    // The string "x" is no int, so the connection time-out keeps its 10 while the keys beside it
    // are taken.
    ConfigController& config =
        BootWithRemoteFile(R"({"Timeout":30,"ConnectionTimeout":"x","AbTestValue":2})");
    EXPECT_EQ(config.Timeout(), 30);
    EXPECT_EQ(config.ConnectionTimeout(), 10);
    EXPECT_EQ(config.AbTestValue(), 2);
    EXPECT_GT(FramesUntilScene("MenuScene"), 0);
}

TEST_F(GameCoreInstallerTest, AnUnreadableRemoteFileIsReportedOnceAndChangesNothing) {
    // The text breaks off after the comma, so even the complete Timeout entry is not used.
    ConfigController& config = BootWithRemoteFile("{\"Timeout\": 30,");
    EXPECT_EQ(config.Timeout(), 15);
    EXPECT_EQ(log.Count("Remote settings not updated"), 1);
    EXPECT_GT(FramesUntilScene("MenuScene"), 0);
}

TEST_F(GameCoreInstallerTest, WithoutARemoteFileTheDefaultsStand) {
    ConfigController& config = BootWithRemoteFile(nullptr);
    EXPECT_EQ(config.Timeout(), 15);
    // A missing file is a normal case and leaves no log line.
    EXPECT_EQ(log.Count("Remote settings"), 0);
}

}  // namespace
}  // namespace quendle
