/*
 * Boots the start-up scenes in a headless engine and steps it in frames of 10 ms, so that waits in
 * game time become exact frame counts. SegmentRecorder takes the place of the locator's analytics
 * to catch the segment report, and the fixture counts menu loads through the scene manager's
 * signal. Preferences and signal handlers have to be in place before the boot they are to affect,
 * while the recorder goes in after it, because the boot fills the locator. The cover-size
 * arithmetic and the version override are checked without booting a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/services/EngineServices.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SettingsFile.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenDriver.h"
#include "engine/ui/Display.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/ConfigController.h"
#include "game/core/ControllerManager.h"
#include "game/core/VersionProvider.h"
#include "game/meta/profile/SyncController.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/scenes/SceneLoadingController.h"
#include "game/startup/LoadingUI.h"
#include "game/startup/StarterSceneController.h"
#include "game/startup/StarterSceneFixture.h"
#include "game/startup/UpdateBlockerUI.h"
#include "game/store/AnalyticsController.h"

namespace quendle {
namespace {

// The analytics as the configuration reaches them through the starter scene: the segments
// reported. Kept across the scene loads, as the fan-out it stands in for is.
class SegmentRecorder final : public AnalyticsController {
public:
    void SendSegment(int segmentId) override { segments.push_back(segmentId); }
    std::vector<int> segments;
};

class StarterSceneTest : public testing::StarterSceneFixture {
protected:
    // Boots the starter scene with the locator's analytics replaced by a recorder.
    SegmentRecorder& BootRecordingSegments() {
        engine.Boot("StarterScene");
        engine::GameObject& object = engine.GetWorld().CreateObject("SegmentRecorder");
        // The report is due at 5 s, long after the menu has replaced the starter scene, so the
        // recorder has to survive the scene loads.
        engine.GetWorld().DontDestroyOnLoad(object);
        SegmentRecorder& recorder = object.AddComponent<SegmentRecorder>();
        // Replaces the controller that the scene builder put in this slot. The configuration's
        // report looks the slot up when it fires, so a swap after the boot still takes effect.
        ControllerManager::Instance()->AnalyticsController = &recorder;
        return recorder;
    }
    int MenuLoads() const { return _menuLoads; }
    // To be called before the boot: loads that happen before the connection is made are not
    // counted.
    void CountMenuLoads() {
        _connection =
            engine.Scenes().SceneLoaded.Connect([this](const engine::Scene& scene, engine::LoadSceneMode) {
                if (scene.name == "MenuScene") {
                    ++_menuLoads;
                }
            });
    }

private:
    int _menuLoads = 0;
    engine::ScopedConnection _connection;
};

TEST_F(StarterSceneTest, TheStartSequenceOpensTheMenuOnceAfterTwoFramesAndAQuarterSecondOfGameTime) {
    struct Case {
        double timeScale;
        int openFrame;  // the frame in which the loader is asked for the menu
    };
    // Frame 1 starts the sequence; frames 2 and 3 end the two frame waits; the asset unload asked
    // for in frame 3 completes at the end of frame 4, so the routine goes on in frame 5; the
    // 0.25 s of game time from there end in frame 30 at scale 1 (18 at scale 2), which asks the
    // loader for the menu.
    for (const Case& c : {Case{1.0, 30}, Case{2.0, 18}}) {
        SCOPED_TRACE(c.timeScale);
        // Each case boots an engine of its own. The fixture registered the scenes with a different
        // one, hence the second Register.
        engine::Engine local(TenMillisecondFrames());
        engine::EngineServices localServices(local);
        StartupScenes::Register(local.Scenes());
        int loads = 0;
        auto counting =
            local.Scenes().SceneLoaded.Connect([&](const engine::Scene& scene, engine::LoadSceneMode) {
                loads += scene.name == "MenuScene" ? 1 : 0;
            });
        engine::Time::SetTimeScale(c.timeScale);
        local.Boot("StarterScene");
        const ControllerManager* locator = ControllerManager::Instance();
        ASSERT_NE(locator, nullptr);
        int frame = 0;
        // The bound of 200 frames ends the loop if the menu is never asked for; the comparison
        // with openFrame then fails.
        while (!locator->SceneLoadingController->IsChangingScene() && frame < 200) {
            local.Step();
            ++frame;
        }
        EXPECT_EQ(frame, c.openFrame);
        // These further frames let the change of scene finish and would bring a second load to
        // light.
        local.StepFrames(200);
        EXPECT_EQ(local.Scenes().ActiveScene().name, "MenuScene");
        EXPECT_EQ(loads, 1);
    }
}

TEST_F(StarterSceneTest, TheBootLogsTheStartUpLinesAndEveryCallItSkips) {
    CountMenuLoads();
    const SegmentRecorder& recorder = BootRecordingSegments();
    ASSERT_GT(FramesUntilScene("MenuScene"), 0);
    engine.StepFrames(600);  // past the segment report

    EXPECT_TRUE(log.Contains("Original Resolution width: 1080, height 1920"));
    // Both sides shrink by the same factor: 810 / 1080 and 1440 / 1920 are both 0.75.
    EXPECT_TRUE(log.Contains("New Resolution width: 810, height 1440"));
    EXPECT_TRUE(log.Contains("DeviceUniqueSegment: 437"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Optimization Completed!"));
    EXPECT_EQ(recorder.segments, std::vector<int>{437});
    // The controllers of this build are called, not skipped.
    for (const char* called : {"NetworkController.Init", "UserController.InitUser", "SyncController.Init",
                               "UserController.IncreaseSessionCount", "UserController.CheckMaxLevelChanged",
                               "SceneLoadingController.OpenScene"}) {
        SCOPED_TRACE(called);
        // A skipped call is logged with its name, so a name that is absent from the log means the
        // controller was there to be called.
        EXPECT_EQ(log.Count(called), 0);
    }
    ASSERT_NE(ControllerManager::Instance()->SyncController.Get(), nullptr);
    EXPECT_TRUE(ControllerManager::Instance()->SyncController->IsInitialized());
    EXPECT_EQ(ControllerManager::Instance()->UserController->GetSessionCount(), 1);
    EXPECT_EQ(MenuLoads(), 1);
    // The locator and its controllers came along; the starter scene's own objects did not.
    EXPECT_NE(ControllerManager::Instance(), nullptr);
    EXPECT_EQ(engine.GetWorld().FindObjectOfType<StarterSceneController>(), nullptr);
}

TEST_F(StarterSceneTest, TheGameBootsThroughTheStarterAndTransitionScenesToTheMenu) {
    std::vector<std::string> scenes;
    auto watch = engine.Scenes().ActiveSceneChanged.Connect(
        [&scenes](const engine::Scene&, const engine::Scene& next) { scenes.push_back(next.name); });
    engine.Boot("BootScene");
    ASSERT_GT(FramesUntilScene("MenuScene"), 0);
    engine.StepFrames(100);
    // The boot itself counts as a change of active scene, and EmptyScene is the stop between the
    // starter scene and the menu.
    EXPECT_EQ(scenes, (std::vector<std::string>{"BootScene", "StarterScene", "EmptyScene", "MenuScene"}));
}

TEST_F(StarterSceneTest, TheSegmentIsReportedFiveSecondsOfGameTimeAfterTheWakeUp) {
    const SegmentRecorder& recorder = BootRecordingSegments();
    // At 10 ms a frame, 5 s are 500 frames: nothing may be reported after 499, and the next frame
    // brings the report.
    engine.StepFrames(499);
    EXPECT_TRUE(recorder.segments.empty());
    engine.StepFrames(1);
    EXPECT_EQ(recorder.segments, std::vector<int>{437});
}

TEST_F(StarterSceneTest, ALaterRunReportsTheSegmentItStored) {
    // Stored before the boot and different from the 437 of the fixture's clock, so the result
    // shows which of the two was used.
    preferences.SetInt(ConfigController::DeviceUniqueSegmentKey, 42);
    const SegmentRecorder& recorder = BootRecordingSegments();
    engine.StepFrames(500);
    EXPECT_EQ(recorder.segments, std::vector<int>{42});
}

TEST_F(StarterSceneTest, TheUpdateBlockerOpensTheStorePageWithTheClickSound) {
    engine::UiSystem ui(engine);
    engine::NullAudioBackend& audio = engine::AudioSystem::UseNull();
    // Has to be stored before the boot, because the configuration decides at its start whether the
    // blocker is shown.
    preferences.SetInt("LastReceivedUpdateVersion", 91);
    engine.Boot("StarterScene");
    engine.Step();

    engine::GameObject* blocker = engine.GetWorld().Find("Canvas/UpdateBlocker");
    ASSERT_NE(blocker, nullptr);
    EXPECT_TRUE(blocker->ActiveInHierarchy());
    EXPECT_EQ(ui.Click("Canvas/UpdateBlocker/UpdateButton"), engine::InputResult::Handled);
    ASSERT_EQ(engine::Display::OpenedUrls().size(), 1u);
    // rfind with position 0 can match only at the start of the string, so this is a prefix test.
    EXPECT_EQ(engine::Display::OpenedUrls()[0].rfind("market://details?id=", 0), 0u);
    ASSERT_EQ(audio.Played().size(), 1u);
    EXPECT_EQ(audio.Played()[0].clip, "Open");
    EXPECT_EQ(audio.Played()[0].source, "UIAudioSource");
}

TEST_F(StarterSceneTest, TheSplashCoversTheCanvasWithoutDistortion) {
    struct Case {
        engine::Vector2 canvas;
        float aspect;
        engine::Vector2 expected;
    };
    for (const Case& c : {Case{{1080, 1920}, 1.0f, {1920, 1920}},  // wider: keeps the height
                          Case{{1080, 1920}, 0.5f, {1080, 2160}},  // narrower: keeps the width
                          Case{{1080, 1920}, 1080.0f / 1920.0f, {1080, 1920}}}) {  // same: the canvas
        // The canvas ratio is 1080 / 1920 = 0.5625. Ratio 1.0 is above it, so the height stays and
        // the width becomes 1920 x 1.0; ratio 0.5 is below it, so the width stays and the height
        // becomes 1080 / 0.5 = 2160.
        const engine::Vector2 size = LoadingUI::CoverSize(c.canvas, c.aspect);
        EXPECT_NEAR(size.x, c.expected.x, 1e-3);
        EXPECT_NEAR(size.y, c.expected.y, 1e-3);
    }
}

TEST_F(StarterSceneTest, TheSplashPictureIsFittedToTheCanvasItIsOn) {
    engine.Boot("StarterScene");
    engine.Step();
    engine::Transform& canvas = engine.GetWorld().Find("Canvas")->GetTransform();
    const engine::Vector2 area =
        canvas.GetGameObject().GetComponent<engine::RectTransform>()->GetRect().Size();
    const engine::Vector2 size =
        canvas.Find("SplashImage")->GetGameObject().GetComponent<engine::RectTransform>()->GetRect().Size();
    // The picture (1242 x 2688) is narrower than the screen: it keeps the canvas width and its
    // own proportions.
    EXPECT_NEAR(size.x, area.x, 0.5f);
    // 1242 / 2688 is about 0.46, below the 0.5625 of a 1080 x 1920 screen. A canvas 1080 wide
    // would give a height of about 2337.
    EXPECT_NEAR(size.y, area.x * 2688.0f / 1242.0f, 0.5f);
}

TEST(VersionProvider, TheSettingsFileOverridesTheBuildInformationUntilReset) {
    engine::Settings::UseFile(
        engine::SettingsFile::FromText(R"({"Version":{"buildNumber":57}})", "Settings file s.json").Value());
    // The file sets only buildNumber, so the version and the commit still come from the build
    // information.
    EXPECT_EQ(VersionProvider::Instance().VersionNumber(), 1);
    EXPECT_EQ(VersionProvider::Instance().BuildNumber(), 57);
    EXPECT_EQ(VersionProvider::Instance().Commit(), "none-auto");
    engine::Settings::Reset();
    EXPECT_EQ(VersionProvider::Instance().BuildNumber(), 1);
}

}  // namespace
}  // namespace quendle
