#pragma once

#include <functional>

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
    RunnerOptions _options;
    Installer _installer;
    engine::SettingsCatalog _settings;
};

}  // namespace app
