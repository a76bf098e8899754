/*
 * Changes a wide range of engine-wide lookups, calls AmbientRegistry::ResetAll once and checks
 * that each change is gone. Defaults that are plain values are recorded first and compared
 * afterwards. Lookups pointed at local objects are checked by address, which works because those
 * locals live until the test ends.
 */
#include <gtest/gtest.h>

#include "engine/ambient/Ambient.h"
#include "engine/core/World.h"
#include "engine/crash_log/CrashLog.h"
#include "engine/files/Files.h"
#include "engine/prefs/Preferences.h"
#include "engine/remote_settings/RemoteSettings.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SettingsFile.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/FrameClock.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Display.h"
#include "engine/ui/Input.h"
#include "engine/ui/QualitySettings.h"

namespace engine {
namespace {

// Every ambient lookup of the engine's libraries a test or a run may change reads as at start-up
// after the one reset, though each library enlisted its own.
TEST(AmbientState, OneResetPutsEveryEngineLookupBackToItsStartUpState) {
    // Read before the first change: the comparisons at the end rest on these lookups being at
    // their defaults when the test starts.
    const std::filesystem::path defaultDataFolder = Files::DataFolder();
    const int defaultWidth = Display::Width();
    const int defaultQuality = QualitySettings::GetQualityLevel();

    Preferences store;
    Preferences::SetCurrent(&store);
    Files::SetDataFolder("/nonexistent/data");
    Resources::SetRoot("/nonexistent/assets");
    const auto file = SettingsFile::FromText(R"({"Any": {"member": 1}})", "test settings");
    ASSERT_TRUE(file);
    Settings::UseFile(*file);
    ASSERT_TRUE(RemoteSettings::Current().LoadText(R"({"Timeout": 30})"));
    // Offset from the default, so the new width differs from it whatever it is; a fixed number
    // could match it, and the check would then pass without a reset.
    Display::SetResolution(defaultWidth + 100, 50, true);
    QualitySettings::SetQualityLevel(defaultQuality + 1);
    // Queued and not consumed by any frame, so it is still waiting when the reset comes.
    Input::QueueKey(KeyCode::A, true);
    CrashLog::Current().Write("before the reset");
    CrashLog::Current().SetUserId("player");
    const ManualDeviceClock deviceClock(UnixMilliseconds{5}, std::chrono::hours(1));
    DeviceClock::SetCurrent(&deviceClock);
    FrameClock frameClock;
    FrameClock::SetCurrent(&frameClock);
    TweenManager tweens;
    TweenManager::SetCurrent(&tweens);
    // Only there because a SceneManager needs a world; no scene is registered or loaded.
    World world;
    SceneManager scenes(world);
    SceneManager::SetCurrent(&scenes);

    AmbientRegistry::ResetAll();

    // Current() returns a reference here and for the clocks and tweens, so the check is that it
    // names some other object. SceneManager returns a pointer and can be compared with nullptr.
    EXPECT_NE(&Preferences::Current(), &store);
    EXPECT_EQ(Files::DataFolder(), defaultDataFolder);
    EXPECT_EQ(Resources::Root(), Resources::DefaultRoot());
    // With no settings file in use, the source and the record names are both empty.
    EXPECT_TRUE(Settings::File().Source().empty());
    EXPECT_TRUE(Settings::File().RecordNames().empty());
    EXPECT_FALSE(RemoteSettings::Current().HasKey("Timeout"));
    EXPECT_EQ(Display::Width(), defaultWidth);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), defaultQuality);
    EXPECT_FALSE(Input::HasQueuedEvents());
    EXPECT_TRUE(CrashLog::Current().Lines().empty());
    EXPECT_EQ(CrashLog::Current().UserId(), "");
    EXPECT_NE(&DeviceClock::Current(), &deviceClock);
    EXPECT_NE(&FrameClock::Current(), &frameClock);
    EXPECT_NE(&TweenManager::Current(), &tweens);
    EXPECT_EQ(SceneManager::Current(), nullptr);
}

}  // namespace
}  // namespace engine
