#pragma once

namespace engine {
class SceneManager;
class World;
}  // namespace engine

namespace quendle {

// The scenes of the game's start: the boot and transition scenes, "StarterScene" with the locator
// and its controllers, and "MenuScene".
class StartupScenes final {
public:
    // Registers the boot and transition scenes, then the starter and menu scenes unless a scene is
    // already registered under their name.
    static void Register(engine::SceneManager& scenes);
    static void BuildStarterScene(engine::World& world);
    static void BuildMenuScene(engine::World& world);
};

}  // namespace quendle
