#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/RunnerOptions.h"
#include "engine/settings/SettingsCatalog.h"

namespace engine {
class Engine;
class EngineServices;
}  // namespace engine

namespace app {

// One run of the game as the command line asks: sets up the data folder, preferences and log,
// reads the catalog's settings records with the settings file (a bad one ends the run), makes
// the engine and its services (tweens, physics, pools; sound on a device unless headless), boots
// the engine (the installer registers the game's scenes, templates and hooks), runs frames with
// the script, then quits the engine and writes the dumps. Returns the exit status described in
// HelpText.
class HeadlessRunner final {
public:
    using Installer = std::function<void(engine::Engine&, engine::EngineServices&)>;

    HeadlessRunner(RunnerOptions options, Installer installer, engine::SettingsCatalog settings = {});
    int Run();

private:
    struct State;

    // The steps of a run, in order. A step that ends the run early gives its exit status.
    void OpenDataFolder(State& run) const;
    std::optional<int> LoadSettings(const State& run) const;
    std::optional<int> LoadScript(State& run) const;
    void MakeEngine(State& run) const;
    std::optional<int> Boot(State& run) const;
    void Loop(State& run) const;
    int Report(State& run) const;

    // What the loop does besides a frame: why the run ends now (nothing to go on), the time a
    // paused app lets pass, and the run's real time moving on.
    std::optional<std::string> StopReason(const State& run, std::optional<std::int64_t> frameLimit) const;
    void WaitWhilePaused(State& run) const;
    void PassTime(State& run, std::chrono::nanoseconds summed) const;

    RunnerOptions _options;
    Installer _installer;
    engine::SettingsCatalog _settings;
};

}  // namespace app
