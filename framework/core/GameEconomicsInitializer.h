#pragma once

namespace engine {
class World;
}

namespace norvo {

// The older economics add-on's start. The add-on lives above the core, so its installer brings
// the start into the framework's scene (NorvoSceneOptions::extraInstallers).
class GameEconomicsStart {
public:
    virtual ~GameEconomicsStart() = default;
    virtual void Start(engine::World& world) = 0;
};

// The start hook of the older economics add-on, run by every framework host that wakes. Without
// the add-on's start among the scene's installers the add-on counts as not enabled and nothing is
// created.
class GameEconomicsInitializer final {
public:
    static void Init(GameEconomicsStart* start, engine::World& world);
};

}  // namespace norvo
