#pragma once

#include <box2d/b2_math.h>

#include <vector>

namespace engine {

// The board the physics benchmark runs: a closed frame of walls, a 9 x 7 field of bricks, a
// fail area along the bottom and balls at the game's speed in fixed, spread-out directions.
struct BrickFieldScene final {
    struct Box {
        b2Vec2 center;
        b2Vec2 size;
    };

    static constexpr float BallRadius = 0.1f;
    static constexpr float BallSpeed = 13.0f;
    static constexpr float StepSeconds = 0.02f;

    std::vector<Box> walls;
    std::vector<Box> bricks;
    Box failArea;
    std::vector<b2Vec2> ballPositions;
    std::vector<b2Vec2> ballVelocities;

    static BrickFieldScene Make(int ballCount);
};

}  // namespace engine
