#pragma once

namespace engine {
class Engine;
}

namespace quendle {

// What the game's core needs in a running engine: its start-up scenes and a tween driver that
// lives as long as the run. The application calls it from its installer, before booting.
class GameCoreInstaller final {
public:
    static void Install(engine::Engine& engine);
};

}  // namespace quendle
