#pragma once

namespace engine {
class World;
}

namespace quendle {

class GamePlaySceneController;

// Builds the HUD canvas of the gameplay scene: the top bar (pause, progress bar, brick bar,
// endless score panel), the speed indicator and the two bottom button groups.
class GameplayHud final {
public:
    static void Build(engine::World& world, GamePlaySceneController& scene);
};

}  // namespace quendle
