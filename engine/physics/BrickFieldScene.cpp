/*
 * Builds the benchmark board from fixed formulas, so the same ball count gives the same scene at
 * each call.
 */
#include "engine/physics/BrickFieldScene.h"

#include <cmath>

namespace engine {

BrickFieldScene BrickFieldScene::Make(int ballCount) {
    BrickFieldScene scene;
    scene.walls = {{{-3.9f, 0.0f}, {0.6f, 10.0f}},
                   {{3.9f, 0.0f}, {0.6f, 10.0f}},
                   {{0.0f, 4.8f}, {8.4f, 0.6f}},
                   {{0.0f, -4.758f}, {8.4f, 0.6f}}};
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 9; ++column) {
            // Columns run from x -2.86 to 2.86 and rows from y 3.8 down to -0.49.
            scene.bricks.push_back(
                {{-2.86f + 0.715f * static_cast<float>(column), 3.8f - 0.715f * static_cast<float>(row)},
                 {0.65f, 0.65f}});
        }
    }
    scene.failArea = {{0.0f, -3.9f}, {7.2f, 0.5f}};
    for (int i = 0; i < ballCount; ++i) {
        // Angles start at 0.35 and stay below 2.75 radians, so each ball sets off upwards.
        const float angle = 0.35f + 2.4f * static_cast<float>(i) / static_cast<float>(ballCount);
        // Ten balls to a row, each row 0.12 higher.
        scene.ballPositions.push_back(
            {-3.0f + 6.0f * static_cast<float>(i % 10) / 9.0f, -3.2f + 0.12f * static_cast<float>(i / 10)});
        scene.ballVelocities.push_back({BallSpeed * std::cos(angle), BallSpeed * std::sin(angle)});
    }
    return scene;
}

}  // namespace engine
