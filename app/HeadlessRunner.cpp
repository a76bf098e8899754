/*
 * Takes one run of the program from its options to its exit status. Run keeps everything in a
 * State on its stack and passes it through fixed steps: data folder, settings, script, engine,
 * first scene, frame loop, report. A step that can stop the run returns an exit status, or nullopt
 * to go on. Status 2 means the run could not start, 1 that it ended with an unhandled scripted
 * input or an unwritten dump, 0 that all went well. Time is the sum of the frame times, or the
 * wall clock's when the frames are paced.
 */
#include "app/HeadlessRunner.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "app/ScriptPlayer.h"
#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Engine.h"
#include "engine/services/EngineServices.h"
#include "engine/settings/SettingsFile.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/FramePacer.h"
#include "engine/time/Time.h"
#include "framework/ads/modelling/MLDump.h"
#include "game/core/SceneNames.h"

namespace app {
namespace {

using engine::Files;
using engine::Log;
using std::chrono::nanoseconds;

// Used only when nothing else could end a headless run; Loop decides that.
constexpr std::int64_t defaultFrames = 600;
// In order of preference: Boot takes the first one that is registered.
constexpr std::string_view starterScenes[] = {quendle::BootSceneName, quendle::StarterSceneName};

// Keeps every log line of the run for --dump-log.
class LogRecorder final {
public:
    LogRecorder() {
        // The sink holds `this`, so the recorder must not be copied and has to remove the sink
        // before it goes. The lock allows lines to arrive from other threads.
        _sink = Log::AddSink([this](engine::LogType type, std::string_view message) {
            std::lock_guard lock(_mutex);
            _text += "[" + std::string(engine::ToString(type)) + "] " + std::string(message) + "\n";
        });
    }
    ~LogRecorder() { Log::RemoveSink(_sink); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::string Text() const {
        std::lock_guard lock(_mutex);
        return _text;
    }

private:
    mutable std::mutex _mutex;
    std::string _text;
    int _sink = 0;
};

// Always three decimals: 2.5 becomes "2.500".
std::string Seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// A failure is logged and returned, not thrown, so that the caller can still write the other
// dumps.
bool WriteDump(const std::filesystem::path& path, const std::string& text, const char* what) {
    const engine::Status status = Files::WriteAllText(path, text);
    if (!status) {
        Log::Error(std::string("Could not write the ") + what + " dump: " + status.Error());
        return false;
    }
    return true;
}

}  // namespace

// Declared in the order the run needs them, so that they go in the reverse one: the engine
// before the preferences and the clocks it uses, the log recorder last.
struct HeadlessRunner::State {
    LogRecorder recorder;
    std::filesystem::path dataFolder;
    ScriptPlayer player;
    bool scripted = false;
    // Set only when the options give a device time. The scope refers to this clock and is declared
    // after it, so it ends first.
    std::optional<engine::ManualDeviceClock> deviceClock;
    std::optional<engine::ScopedDeviceClock> deviceScope;
    std::optional<engine::Preferences> preferences;
    // A window paces its frames itself; a headless run only when asked.
    const engine::SteadyRealClock wallClock{};
    nanoseconds wallStart{0};
    // Present only in a headless run on the wall clock. PassTime and WaitWhilePaused choose their
    // source of time by whether it is there.
    std::optional<engine::FramePacer> pacer;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::EngineServices> services;
    // Counts engine steps; waits while the app is paused are not included.
    std::int64_t frames = 0;
    nanoseconds elapsed{0};
    std::string reason;
};

HeadlessRunner::HeadlessRunner(RunnerOptions options, Installer installer, engine::SettingsCatalog settings)
    : _options(std::move(options)), _installer(std::move(installer)), _settings(std::move(settings)) {}

// The order matters: the settings may lie in the data folder, and they must be loaded before
// MakeEngine, where the installer sets up the game that reads them.
int HeadlessRunner::Run() {
    State run;
    OpenDataFolder(run);
    if (const auto status = LoadSettings(run)) {
        return *status;
    }
    if (const auto status = LoadScript(run)) {
        return *status;
    }
    MakeEngine(run);
    if (const auto status = Boot(run)) {
        return *status;
    }
    Loop(run);
    return Report(run);
}

void HeadlessRunner::OpenDataFolder(State& run) const {
    if (!_options.dataDir.empty()) {
        Files::SetDataFolder(_options.dataDir);
    }
    // Read back because without a given folder the default one applies.
    run.dataFolder = Files::DataFolder();
    // Owner-only: the folder holds the player's tokens and ids.
    if (const auto folder = Files::MakeOwnerOnlyFolder(run.dataFolder); !folder) {
        Log::Error("The data folder: " + folder.Error());
    }
    Log::OpenFile(run.dataFolder / "quendle.log");
    // A run killed inside an atomic write left its temporary file; one of a file the game never
    // writes again would otherwise stay for good.
    if (const int removed = Files::RemoveLeftTemporaries(run.dataFolder); removed > 0) {
        Log::Info("Removed " + std::to_string(removed) + " temporary files of writes a killed run left");
    }
}

std::optional<int> HeadlessRunner::LoadSettings(const State& run) const {
    std::filesystem::path settingsPath = _options.settingsFile;
    // An explicit settings file wins; settings.json in the data folder is looked for only when
    // none was given.
    if (settingsPath.empty() && Files::Exists(run.dataFolder / "settings.json")) {
        settingsPath = run.dataFolder / "settings.json";
    }
    const auto settingsFile = engine::SettingsFile::Read(settingsPath);
    if (!settingsFile) {
        Log::Error(settingsFile.Error());
        return 2;
    }
    if (const auto loaded = _settings.Load(*settingsFile); !loaded) {
        Log::Error(loaded.Error());
        return 2;
    }
    return std::nullopt;
}

std::optional<int> HeadlessRunner::LoadScript(State& run) const {
    // Stays true for a script without commands, which matters to the frame limit and the stop
    // reason in Loop.
    run.scripted = !_options.scriptFile.empty();
    if (!run.scripted) {
        return std::nullopt;
    }
    const auto text = Files::ReadAllText(_options.scriptFile);
    if (!text) {
        Log::Error("Script: " + text.Error());
        return 2;
    }
    InputScriptResult script = ParseInputScript(*text);
    if (!script.error.empty()) {
        Log::Error("Script " + _options.scriptFile.string() + ", " + script.error);
        return 2;
    }
    run.player = ScriptPlayer(std::move(script.commands));
    return std::nullopt;
}

void HeadlessRunner::MakeEngine(State& run) const {
    // The clock starts at the given time with the system's UTC offset, and is in force before the
    // preferences and the engine are made.
    if (_options.deviceTimeMs) {
        run.deviceClock.emplace(engine::UnixMilliseconds{*_options.deviceTimeMs},
                                engine::SystemDeviceClock{}.UtcOffset());
        run.deviceScope.emplace(*run.deviceClock);
    }

    run.preferences.emplace(run.dataFolder / engine::Preferences::kFileName);
    // Set as current before the installer runs. The pointer leads into State, so both Boot's
    // failure path and Report clear it before State ends.
    engine::Preferences::SetCurrent(&*run.preferences);

    engine::EngineOptions engineOptions;
    engineOptions.headless = _options.headless;
    engineOptions.frameTime = _options.frameTime;
    run.wallStart = run.wallClock.Now();
    // With a window the option has no effect here. In a headless run the engine and the pacer
    // share one wall clock.
    if (_options.wallClock && _options.headless) {
        engineOptions.realClock = &run.wallClock;
        run.pacer.emplace(run.wallClock, _options.frameTime);
        Log::Info("Headless frames are paced to the wall clock: this run is not deterministic");
    }
    run.engine = std::make_unique<engine::Engine>(engineOptions);
    run.engine->GetScreen().width = _options.screenWidth;
    run.engine->GetScreen().height = _options.screenHeight;
    run.engine->GetScreen().dpi = _options.screenDpi;
    run.services = std::make_unique<engine::EngineServices>(
        *run.engine, _options.headless ? engine::AudioOutput::Recording : engine::AudioOutput::Device);
    // Runs last, when screen size, services and preferences are in place. An empty std::function
    // would throw if called, hence the test.
    if (_installer) {
        _installer(*run.engine, *run.services);
    }
}

// Needs MakeEngine first, because the scenes are registered by the installer. A scene named in the
// options must exist, while a missing starter scene only leads to an empty one.
std::optional<int> HeadlessRunner::Boot(State& run) const {
    std::string scene = _options.scene;
    if (scene.empty()) {
        for (const std::string_view candidate : starterScenes) {
            if (run.engine->Scenes().IsRegistered(candidate)) {
                scene = candidate;
                break;
            }
        }
        if (scene.empty()) {
            Log::Info("No starter scene is registered; running an empty scene");
        }
    } else if (!run.engine->Scenes().IsRegistered(scene)) {
        Log::Error("No scene named '" + scene + "' is registered");
        engine::Preferences::SetCurrent(nullptr);
        return 2;
    }
    run.engine->Boot(scene);
    return std::nullopt;
}

void HeadlessRunner::Loop(State& run) const {
    // A given frame count always applies. Otherwise the 600 frames are used only for a headless
    // run with no run length, script or autoplay; any other run has no frame limit and ends for
    // one of the other reasons.
    const std::optional<std::int64_t> frameLimit =
        _options.frames
            ? _options.frames
            : (!_options.HasRunLength() && !run.scripted && !_options.autoplay && _options.headless
                   ? std::optional<std::int64_t>(defaultFrames)
                   : std::nullopt);
    for (;;) {
        // Input that is due is played before the stop check, so a command due at this very moment
        // still takes effect, and a quit it causes ends the run without another frame.
        run.player.Run(*run.engine, run.elapsed);
        if (auto reason = StopReason(run, frameLimit)) {
            run.reason = std::move(*reason);
            return;
        }
        if (run.engine->IsPaused()) {
            // A paused app gets no frames, so only a later script command can wake it. With none
            // left the loop would never end.
            if (!run.player.IsWaiting(run.elapsed)) {
                run.reason = "script ended with the app paused";
                return;
            }
            WaitWhilePaused(run);
            continue;
        }
        if (run.pacer) {
            run.pacer->WaitForTurn();
        }
        run.engine->Step();
        ++run.frames;
        PassTime(run, _options.frameTime);
        run.player.FrameRan();
    }
}

// The first match names the reason, so a quit wins over a limit reached at the same time. The
// check comes before the step: a limit of 0 frames runs none.
std::optional<std::string> HeadlessRunner::StopReason(const State& run,
                                                      std::optional<std::int64_t> frameLimit) const {
    if (run.engine->IsQuitRequested()) {
        return "quit";
    }
    if (frameLimit && run.frames >= *frameLimit) {
        return std::to_string(*frameLimit) + " frames run";
    }
    if (_options.gameSeconds && engine::Time::GameTime() >= *_options.gameSeconds) {
        return Seconds(*_options.gameSeconds) + " s of game time passed";
    }
    if (_options.realSeconds && run.elapsed.count() * 1e-9 >= *_options.realSeconds) {
        return Seconds(*_options.realSeconds) + " s of real time passed";
    }
    // The end of the script ends the run only if the options set no length; otherwise the run goes
    // on to that length.
    if (run.scripted && !_options.HasRunLength() && run.player.IsDone(run.elapsed)) {
        return "script ended";
    }
    return std::nullopt;
}

void HeadlessRunner::WaitWhilePaused(State& run) const {
    const nanoseconds pass = run.player.PassWaitWhilePaused(run.elapsed, _options.frameTime);
    // When paced, the engine reads the wall clock itself and the pacer lets the time go by.
    // Otherwise the engine's real time has to be moved on by hand.
    if (run.pacer) {
        run.pacer->Pass(pass);
    } else {
        run.engine->AdvanceRealTime(pass);
    }
    PassTime(run, pass);
}

// The run's real time: the frame times summed, or the wall clock's when paced.
void HeadlessRunner::PassTime(State& run, nanoseconds summed) const {
    run.elapsed = run.pacer ? run.wallClock.Now() - run.wallStart : run.elapsed + summed;
    if (run.deviceClock) {
        // Worked out from the total and not added up frame by frame, so the rounding to whole
        // milliseconds does not pile up: three frames of 16,666,667 ns give 50 ms, not three times
        // 16.
        run.deviceClock->Set(
            engine::UnixMilliseconds{_options.deviceTimeMs.value_or(0) + run.elapsed.count() / 1'000'000});
    }
}

int HeadlessRunner::Report(State& run) const {
    // Whatever the report tells about the world, the scene and the UI is copied now, since the
    // engine is gone further down.
    const std::string activeScene = run.engine->Scenes().ActiveScene().name;
    const std::string sceneName = activeScene.empty() ? "an empty scene" : "scene '" + activeScene + "'";
    const int objects = run.engine->GetWorld().ObjectCount();
    const double gameTime = engine::Time::GameTime();
    const std::string uiTree = run.engine->Input().DescribeTree();
    // Read while the framework still runs: the features come from its player-modelling module.
    const engine::JsonValue ml = _options.dumpMl.empty() ? engine::JsonValue() : norvo::MLDump();
    run.engine->Shutdown();
    // The services were built on the engine, so they go before it. Both go before the preferences
    // are dumped, so that the dump includes what is stored during shutdown.
    run.services.reset();
    run.engine.reset();

    Log::Info("Run ended (" + run.reason + ") after " + std::to_string(run.frames) +
              " frames: " + Seconds(gameTime) + " s of game time, " + Seconds(run.elapsed.count() * 1e-9) +
              " s of real time; " + sceneName + " with " + std::to_string(objects) + " objects; " +
              std::to_string(run.player.FailedInputs()) + " scripted inputs not handled");

    bool dumped = true;
    if (!_options.dumpPrefs.empty()) {
        // `&=` evaluates its right side even after a failure, so one dump that cannot be written
        // does not hold back the others.
        dumped &= WriteDump(_options.dumpPrefs, engine::Json::DumpIndented(run.preferences->ToJson()) + "\n",
                            "preferences");
    }
    if (!_options.dumpMl.empty()) {
        // An empty result is still written, as {}, so the requested file exists.
        dumped &= WriteDump(_options.dumpMl,
                            ml.is_null() ? std::string("{}\n") : engine::Json::DumpIndented(ml) + "\n",
                            "player-modelling");
    }
    if (!_options.dumpUi.empty()) {
        dumped &=
            WriteDump(_options.dumpUi, uiTree.empty() ? std::string("no UI is registered\n") : uiTree, "UI");
    }
    engine::Preferences::SetCurrent(nullptr);
    if (!_options.dumpLog.empty()) {
        // The log comes last of the dumps, so that it holds the "Run ended" line and the errors of
        // the dumps before it.
        dumped &= WriteDump(_options.dumpLog, run.recorder.Text(), "log");
    }
    Log::CloseFile();
    if (run.player.FailedInputs() > 0 || !dumped) {
        return 1;
    }
    return 0;
}

}  // namespace app
