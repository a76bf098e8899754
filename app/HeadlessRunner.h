#pragma once

#include <functional>

#include "app/RunnerOptions.h"

namespace engine {
class Engine;
class EngineServices;
}  // namespace engine

namespace app {

// One run of the game as the command line asks: sets up the data folder, preferences, log and
// settings, makes the engine and its services (tweens, physics, pools; sound on a device unless
// headless), boots the engine (the installer registers the game's scenes, templates and hooks),
// runs frames with the script, then quits the engine and writes the dumps. Returns the exit
// status described in HelpText.
class HeadlessRunner final {
public:
    using Installer = std::function<void(engine::Engine&, engine::EngineServices&)>;

    HeadlessRunner(RunnerOptions options, Installer installer);
    int Run();

private:
    RunnerOptions _options;
    Installer _installer;
};

}  // namespace app
