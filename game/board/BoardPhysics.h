#pragma once

#include <string_view>

namespace engine {
class PhysicsSystem;
}

namespace quendle {

// The physics layers of the board and the world settings the board plays under. Bricks sit on
// layer 14 (the block templates' layer, which the destroyer effects query); walls and the
// designer's tiles are found by their names "Wall" and "EditorTile".
class BoardPhysics final {
public:
    static constexpr int BallLayer = 8;
    static constexpr std::string_view Ball = "Ball";
    static constexpr int WallLayer = 9;
    static constexpr std::string_view Wall = "Wall";
    static constexpr int EditorTileLayer = 11;
    static constexpr std::string_view EditorTile = "EditorTile";
    static constexpr int BrickLayer = 14;
    static constexpr std::string_view Brick = "Brick";

    // Names the layers, keeps balls from colliding with one another and turns gravity off (balls
    // fly at a constant speed). Safe to call again: a layer already so named is left alone.
    static void Configure(engine::PhysicsSystem& physics);
};

}  // namespace quendle
