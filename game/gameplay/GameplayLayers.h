#pragma once

#include <string_view>

namespace quendle {

// The physics layers of the gameplay scene (bricks sit on the block templates' layer 14).
struct GameplayLayers final {
    static constexpr int BallLayer = 8;
    static constexpr std::string_view Ball = "Ball";
    static constexpr int WallLayer = 9;
    static constexpr std::string_view Wall = "Wall";
};

}  // namespace quendle
