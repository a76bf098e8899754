/*
 * Applies the board's layer names and world settings to a physics system.
 */
#include "game/board/BoardPhysics.h"

#include "engine/physics/PhysicsSystem.h"

namespace quendle {

void BoardPhysics::Configure(engine::PhysicsSystem& physics) {
    engine::LayerTable& layers = physics.Layers();
    for (const auto& [layer, name] : {std::pair{BallLayer, Ball}, std::pair{WallLayer, Wall},
                                      std::pair{EditorTileLayer, EditorTile}, std::pair{BrickLayer, Brick}}) {
        // Looking the name up first means SetName runs only where the name does not yet lead to
        // its layer.
        if (layers.NameToLayer(name) != layer) {
            layers.SetName(layer, name);
        }
    }
    physics.SetLayerCollision(BallLayer, BallLayer, false);
    physics.SetGravity({0.0f, 0.0f});
}

}  // namespace quendle
