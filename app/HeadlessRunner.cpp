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

constexpr std::int64_t defaultFrames = 600;
constexpr std::string_view starterScenes[] = {quendle::BootSceneName, quendle::StarterSceneName};

// Keeps every log line of the run for --dump-log.
class LogRecorder final {
public:
    LogRecorder() {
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

std::string Seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

bool WriteDump(const std::filesystem::path& path, const std::string& text, const char* what) {
    const engine::Status status = Files::WriteAllText(path, text);
    if (!status) {
        Log::Error(std::string("Could not write the ") + what + " dump: " + status.Error());
        return false;
    }
    return true;
}

}  // namespace

HeadlessRunner::HeadlessRunner(RunnerOptions options, Installer installer, engine::SettingsCatalog settings)
    : _options(std::move(options)), _installer(std::move(installer)), _settings(std::move(settings)) {}

int HeadlessRunner::Run() {
    LogRecorder recorder;
    if (!_options.dataDir.empty()) {
        Files::SetDataFolder(_options.dataDir);
    }
    const std::filesystem::path dataFolder = Files::DataFolder();
    // Owner-only: the folder holds the player's tokens and ids.
    if (const auto folder = Files::MakeOwnerOnlyFolder(dataFolder); !folder) {
        Log::Error("The data folder: " + folder.Error());
    }
    Log::OpenFile(dataFolder / "quendle.log");
    // A run killed inside an atomic write left its temporary file; one of a file the game never
    // writes again would otherwise stay for good.
    if (const int removed = Files::RemoveLeftTemporaries(dataFolder); removed > 0) {
        Log::Info("Removed " + std::to_string(removed) + " temporary files of writes a killed run left");
    }

    std::filesystem::path settingsPath = _options.settingsFile;
    if (settingsPath.empty() && Files::Exists(dataFolder / "settings.json")) {
        settingsPath = dataFolder / "settings.json";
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

    ScriptPlayer player;
    const bool scripted = !_options.scriptFile.empty();
    if (scripted) {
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
        player = ScriptPlayer(std::move(script.commands));
    }

    std::optional<engine::ManualDeviceClock> deviceClock;
    std::optional<engine::ScopedDeviceClock> deviceScope;
    if (_options.deviceTimeMs) {
        deviceClock.emplace(engine::UnixMilliseconds{*_options.deviceTimeMs},
                            engine::SystemDeviceClock{}.UtcOffset());
        deviceScope.emplace(*deviceClock);
    }

    engine::Preferences preferences(dataFolder / engine::Preferences::kFileName);
    engine::Preferences::SetCurrent(&preferences);

    engine::EngineOptions engineOptions;
    engineOptions.headless = _options.headless;
    engineOptions.frameTime = _options.frameTime;
    // A window paces its frames itself; a headless run only when asked.
    const engine::SteadyRealClock wallClock;
    const nanoseconds wallStart = wallClock.Now();
    std::optional<engine::FramePacer> pacer;
    if (_options.wallClock && _options.headless) {
        engineOptions.realClock = &wallClock;
        pacer.emplace(wallClock, _options.frameTime);
        Log::Info("Headless frames are paced to the wall clock: this run is not deterministic");
    }
    auto engine = std::make_unique<engine::Engine>(engineOptions);
    engine->GetScreen().width = _options.screenWidth;
    engine->GetScreen().height = _options.screenHeight;
    engine->GetScreen().dpi = _options.screenDpi;
    auto services = std::make_unique<engine::EngineServices>(
        *engine, _options.headless ? engine::AudioOutput::Recording : engine::AudioOutput::Device);
    if (_installer) {
        _installer(*engine, *services);
    }

    std::string scene = _options.scene;
    if (scene.empty()) {
        for (const std::string_view candidate : starterScenes) {
            if (engine->Scenes().IsRegistered(candidate)) {
                scene = candidate;
                break;
            }
        }
        if (scene.empty()) {
            Log::Info("No starter scene is registered; running an empty scene");
        }
    } else if (!engine->Scenes().IsRegistered(scene)) {
        Log::Error("No scene named '" + scene + "' is registered");
        engine::Preferences::SetCurrent(nullptr);
        return 2;
    }
    engine->Boot(scene);

    const std::optional<std::int64_t> frameLimit =
        _options.frames ? _options.frames
                        : (!_options.HasRunLength() && !scripted && !_options.autoplay && _options.headless
                               ? std::optional<std::int64_t>(defaultFrames)
                               : std::nullopt);
    std::int64_t frames = 0;
    nanoseconds elapsed{0};
    const auto startMs = _options.deviceTimeMs.value_or(0);
    // The run's real time: the frame times summed, or the wall clock's when paced.
    auto passTime = [&](nanoseconds summed) {
        elapsed = pacer ? wallClock.Now() - wallStart : elapsed + summed;
        if (deviceClock) {
            deviceClock->Set(engine::UnixMilliseconds{startMs + elapsed.count() / 1'000'000});
        }
    };
    std::string reason;
    for (;;) {
        player.Run(*engine, elapsed);
        if (engine->IsQuitRequested()) {
            reason = "quit";
            break;
        }
        if (frameLimit && frames >= *frameLimit) {
            reason = std::to_string(*frameLimit) + " frames run";
            break;
        }
        if (_options.gameSeconds && engine::Time::GameTime() >= *_options.gameSeconds) {
            reason = Seconds(*_options.gameSeconds) + " s of game time passed";
            break;
        }
        if (_options.realSeconds && elapsed.count() * 1e-9 >= *_options.realSeconds) {
            reason = Seconds(*_options.realSeconds) + " s of real time passed";
            break;
        }
        if (scripted && !_options.HasRunLength() && player.IsDone(elapsed)) {
            reason = "script ended";
            break;
        }
        if (engine->IsPaused()) {
            if (!player.IsWaiting(elapsed)) {
                reason = "script ended with the app paused";
                break;
            }
            const nanoseconds pass = player.PassWaitWhilePaused(elapsed, _options.frameTime);
            if (pacer) {
                pacer->Pass(pass);
            } else {
                engine->AdvanceRealTime(pass);
            }
            passTime(pass);
            continue;
        }
        if (pacer) {
            pacer->WaitForTurn();
        }
        engine->Step();
        ++frames;
        passTime(_options.frameTime);
        player.FrameRan();
    }

    const std::string activeScene = engine->Scenes().ActiveScene().name;
    const std::string sceneName = activeScene.empty() ? "an empty scene" : "scene '" + activeScene + "'";
    const int objects = engine->GetWorld().ObjectCount();
    const double gameTime = engine::Time::GameTime();
    const std::string uiTree = engine->Input().DescribeTree();
    // Read while the framework still runs: the features come from its player-modelling module.
    const engine::JsonValue ml = _options.dumpMl.empty() ? engine::JsonValue() : norvo::MLDump();
    engine->Shutdown();
    services.reset();
    engine.reset();

    Log::Info("Run ended (" + reason + ") after " + std::to_string(frames) + " frames: " + Seconds(gameTime) +
              " s of game time, " + Seconds(elapsed.count() * 1e-9) + " s of real time; " + sceneName +
              " with " + std::to_string(objects) + " objects; " + std::to_string(player.FailedInputs()) +
              " scripted inputs not handled");

    bool dumped = true;
    if (!_options.dumpPrefs.empty()) {
        dumped &= WriteDump(_options.dumpPrefs, engine::Json::DumpIndented(preferences.ToJson()) + "\n",
                            "preferences");
    }
    if (!_options.dumpMl.empty()) {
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
        dumped &= WriteDump(_options.dumpLog, recorder.Text(), "log");
    }
    Log::CloseFile();
    if (player.FailedInputs() > 0 || !dumped) {
        return 1;
    }
    return 0;
}

}  // namespace app
