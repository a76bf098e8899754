#include "app/HeadlessRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ambient/Ambient.h"
#include "engine/files/Files.h"
#include "engine/log/LogCapture.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Engine.h"
#include "engine/testing/FileModes.h"
#include "engine/testing/TempFolder.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"

namespace app {
namespace {

using Calls = std::vector<std::string>;

std::string Frame() {
    return std::to_string(engine::Time::FrameCount());
}

// Stands in for the UI toolkit: takes taps and clicks and says what it got.
class RecordingUi final : public engine::PointerInputTarget {
public:
    explicit RecordingUi(Calls& calls) : _calls(calls) {}
    engine::InputResult Tap(engine::Vector2 point) override {
        _calls.push_back("tap " + std::to_string(static_cast<int>(point.x)) + "," +
                         std::to_string(static_cast<int>(point.y)) + " @" + Frame());
        return engine::InputResult::Handled;
    }
    engine::InputResult Click(std::string_view path) override {
        _calls.push_back("click " + std::string(path) + " @" + Frame());
        return path == "Menu/Play" ? engine::InputResult::Handled : engine::InputResult::NothingThere;
    }
    std::string DescribeTree() const override { return "Menu\n  Play\n"; }

private:
    Calls& _calls;
};

// Lives in the scene and records the app events the engine sends to components, with the device
// clock's UTC seconds on pause and resume so that time passed in the background can be checked.
class AppWatcher final : public engine::Component {
public:
    explicit AppWatcher(Calls& calls) : _calls(calls) {}
    void Start() override {
        // Adds one per run, so the saved number tells how many runs have used the same data
        // folder: 1 after the first, 2 after the second.
        engine::Preferences::Current().SetInt("Runs", engine::Preferences::Current().GetInt("Runs") + 1);
    }
    void OnApplicationPause(bool paused) override {
        _calls.push_back(std::string(paused ? "pause" : "resume") + " @" + Frame() +
                         " utc=" + std::to_string(engine::DeviceClock::Current().UtcNowSeconds().value));
    }
    void Update() override {
        if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
            _calls.push_back("escape @" + Frame());
        }
    }
    void OnApplicationFocus(bool focused) override { _calls.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { _calls.push_back("quit @" + Frame()); }

private:
    Calls& _calls;
};

class HeadlessRun : public ::testing::Test {
protected:
    HeadlessRun() {
        options.headless = true;
        options.dataDir = folder / "data";
        options.frameTime = std::chrono::milliseconds{10};
    }
    ~HeadlessRun() override { engine::AmbientRegistry::ResetAll(); }

    // Writes the same script.txt each time, so a second call replaces the text of the first;
    // options that still hold the path then read the new text.
    std::filesystem::path Script(const std::string& text) {
        const auto path = folder / "script.txt";
        EXPECT_TRUE(engine::Files::WriteAllText(path, text).Ok());
        return path;
    }

    // Makes a new runner from the current options on every call, so a test can change them between
    // runs. The lambda and the UI target point back into the fixture, which outlives the runner.
    // Without a UI no input target is set and no hook applies queued keys.
    int RunWithUi(bool withUi) {
        HeadlessRunner runner(options, [this, withUi](engine::Engine& engine, engine::EngineServices&) {
            engine.Scenes().Register("StarterScene", [this](engine::World& world) {
                world.CreateObject("Watcher").AddComponent<AppWatcher>(calls);
            });
            if (withUi) {
                engine.Input().SetTarget(&ui);
                // Queued keys are applied as each frame begins, as the widget toolkit does.
                engine.AddFrameHook(engine::FramePhase::BeginFrame, [] { engine::Input::BeginFrame(); });
            }
        });
        return runner.Run();
    }

    engine::TempFolder folder{"runner"};
    RunnerOptions options;
    Calls calls;
    RecordingUi ui{calls};
};

TEST_F(HeadlessRun, PlaysTheScriptFrameByFrameAndDumpsAtExit) {
    options.scriptFile = Script(
        "tap 540 960\n"
        "wait 0.05\n"  // five 10 ms frames
        "click Menu/Play\n"
        "wait-frames 2\n"
        "pause\n"
        "wait 3600\n"  // an hour in the background: no frames run
        "resume\n"
        "focus-lost\nfocus-gained\n"
        "key Escape\n"  // seen by the next frame's updates
        "wait-frames 1\n"
        "quit\n"
        "tap 1 1\n");  // never reached
    options.deviceTimeMs = 1'700'000'000'000;
    options.dumpPrefs = folder / "prefs.json";
    options.dumpLog = folder / "log.txt";
    options.dumpUi = folder / "ui.txt";

    EXPECT_EQ(RunWithUi(true), 0);
    // Frames add up as 5 for the wait and 2 for wait-frames, so pause falls at 7; the one frame
    // after the key makes 8. The paused wait adds 3600 seconds to the UTC time and nothing to the
    // frame number.
    EXPECT_EQ(calls, (Calls{"tap 540,960 @0", "click Menu/Play @5", "pause @7 utc=1700000000",
                            "resume @7 utc=1700003600", "blur", "focus", "escape @8", "quit @8"}));

    const auto prefs = engine::Files::ReadAllText(options.dumpPrefs);
    ASSERT_TRUE(prefs.Ok());
    EXPECT_NE(prefs->find("\"Runs\": 1"), std::string::npos) << *prefs;
    const auto log = engine::Files::ReadAllText(options.dumpLog);
    ASSERT_TRUE(log.Ok());
    EXPECT_NE(log->find("Script line 3: click 'Menu/Play' handled"), std::string::npos);
    EXPECT_NE(log->find("Run ended (quit) after 8 frames"), std::string::npos) << *log;
    EXPECT_EQ(*engine::Files::ReadAllText(options.dumpUi), "Menu\n  Play\n");

    // The preferences were saved on quit: a second run counts on.
    calls.clear();
    options.scriptFile = Script("wait-frames 1\nquit\n");
    EXPECT_EQ(RunWithUi(true), 0);
    EXPECT_NE(engine::Files::ReadAllText(options.dumpPrefs)->find("\"Runs\": 2"), std::string::npos);
}

TEST_F(HeadlessRun, TheDataFolderAndThePreferencesAreOwnerOnlyWhateverTheUmask) {
    engine::PermissiveUmask permissive;
    // A folder an older build made open to all, and a fresh one.
    std::filesystem::create_directories(options.dataDir);
    ASSERT_EQ(engine::ModeOf(options.dataDir), 0777u);
    // The list holds copies of the paths, so setting options.dataDir inside the loop doesn't
    // change it. The second path's parent is missing as well, so the run makes both levels.
    for (const auto& dataDir : {options.dataDir, folder / "fresh" / "data"}) {
        SCOPED_TRACE(dataDir.string());
        options.dataDir = dataDir;
        options.frames = 1;
        EXPECT_EQ(RunWithUi(false), 0);
        EXPECT_EQ(engine::ModeOf(dataDir), 0700u);
        EXPECT_EQ(engine::ModeOf(dataDir / engine::Preferences::kFileName), 0600u);
    }
}

TEST_F(HeadlessRun, AClickNothingTakesFailsTheRunWithAClearLine) {
    engine::LogCapture log;
    options.scriptFile = Script("click Menu/Play\nclick Menu/Missing\n");
    EXPECT_EQ(RunWithUi(false), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "No UI to click 'Menu/Play'"));
    EXPECT_EQ(RunWithUi(true), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "click 'Menu/Missing' not handled: nothing there"));
}

TEST_F(HeadlessRun, RunLengthsEndTheRun) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> frames;
        std::optional<double> gameSeconds;
        std::optional<double> realSeconds;
        const char* ending;
    };
    // With 10 ms frames 0.25 s of game time is 25 frames and 0.3 s of real time is 30, since
    // without wallClock real time moves on by the frame time. 5 frames end long before 10 s, which
    // would take 1000.
    const Case cases[] = {
        {"frames", 12, {}, {}, "Run ended (12 frames run) after 12 frames"},
        {"game", {}, 0.25, {}, "after 25 frames"},
        {"real", {}, {}, 0.3, "after 30 frames"},
        {"first wins", 5, {}, 10.0, "after 5 frames"},
        {"default", {}, {}, {}, "Run ended (600 frames run) after 600 frames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        options.frames = c.frames;
        options.gameSeconds = c.gameSeconds;
        options.realSeconds = c.realSeconds;
        EXPECT_EQ(RunWithUi(true), 0);
        EXPECT_TRUE(log.Contains(engine::LogType::Log, c.ending));
    }
}

TEST_F(HeadlessRun, RefusesABadScriptSettingsFileOrScene) {
    engine::LogCapture log;
    options.scriptFile = Script("tap here\n");
    EXPECT_EQ(RunWithUi(true), 2);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "line 1: 'tap' needs two numbers"));
    // The first line is good, yet the run is refused with status 2: the script is read to its end
    // before it is played.
    options.scriptFile = Script("wait-frames 1\nkey Enter\n");
    EXPECT_EQ(RunWithUi(true), 2);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "line 2: unknown key 'Enter'"));

    // Script() reuses one file, so without this the broken settings text would be the script as
    // well.
    options.scriptFile.clear();
    options.settingsFile = Script("{ not json");
    EXPECT_EQ(RunWithUi(true), 2);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "is not valid JSON"));

    options.settingsFile.clear();
    options.scene = "Nowhere";
    EXPECT_EQ(RunWithUi(true), 2);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "No scene named 'Nowhere'"));
}

TEST_F(HeadlessRun, WallClockFramesWaitForTheirTurnAndAPausedWaitLastsItsRealTime) {
    engine::LogCapture log;
    options.wallClock = true;
    options.scriptFile = Script("wait 0.2\npause\nwait 0.15\nresume\nwait-frames 1\nquit\n");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(RunWithUi(false), 0);
    // 0.2 s of running and 0.15 s of paused waiting; set-up time only adds to this, so the lower
    // bound holds.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(350));
    ASSERT_EQ(calls.size(), 3U);
    // The prefix is 7 characters long, so the number read below starts at index 7, and stoi stops
    // at the space before utc.
    ASSERT_EQ(calls[0].rfind("pause @", 0), 0U);
    // The wait is measured on the wall clock and each frame waits its 10 ms turn, so the frames
    // neither race through it nor stop (a loaded machine runs fewer).
    const int framesBeforePause = std::stoi(calls[0].substr(7));
    EXPECT_GE(framesBeforePause, 1);
    // 0.2 s at 10 ms is 20 frames; two more are allowed.
    EXPECT_LE(framesBeforePause, 22);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "this run is not deterministic"));
}

}  // namespace
}  // namespace app
