#pragma once

namespace engine {
class Engine;
class EngineServices;
}  // namespace engine

namespace quendle {

// What the game needs in a running engine: its start-up scenes, the board's physics set-up on
// the run's services, and the engine's remote settings. The application calls it from its
// installer, after making the engine and its services, before booting.
class GameInstaller final {
public:
    // The remote settings of a run on this machine, in the data folder. Like a fetch answer they
    // arrive in the first frame, while the boot scene runs: the configuration takes them when it
    // wakes in the starter scene.
    static constexpr const char* RemoteSettingsFileName = "remote_settings.json";

    static void Install(engine::Engine& engine, engine::EngineServices& services);
};

}  // namespace quendle
