#pragma once

namespace engine {
class World;
}

namespace quendle {

class GamePlaySceneController;
class LevelController;

// Builds the HUD canvas of the gameplay scene: the top bar (pause, progress bar, brick bar,
// endless score panel), the speed indicator, the two bottom button groups and the web3 top-side
// widget.
class GameplayHud final {
public:
    // The brick bar becomes the field's bar.
    static void Build(engine::World& world, GamePlaySceneController& scene, LevelController& field);
};

}  // namespace quendle
