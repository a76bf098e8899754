#pragma once

namespace engine {
class Engine;
class EngineServices;
class World;
}  // namespace engine

namespace quendle {

// Builds "GameplayScene": the camera, the walls, the bottom line, the fail and warning areas, the
// field, the scene controller with the volley, the level-end flow, aiming and the ball counters,
// and the HUD canvas; and registers the templates of its balls and aim dots.
class GameplaySceneBuilder final {
public:
    // Board units: the inner faces of the side walls and of the top wall.
    static constexpr float WallInnerX = 3.2175f;
    static constexpr float WallInnerTopY = 4.43f;
    static constexpr float WallThickness = 0.4f;
    static constexpr float BallRadius = 0.1f;
    static constexpr float BottomGap = 0.03f;
    static constexpr float CameraY = -0.45f;
    static constexpr float CameraDistance = 10.0f;
    static constexpr float CameraFieldOfView = 60.0f;
    static constexpr int AreaLayer = 10;
    // The top of the fail area and of the warning area, in board units.
    static constexpr float FailLineY = -3.9f;
    static constexpr float WarningLineY = -2.5f;

    // Registers the scene (unless a scene of that name is there) and the templates of its balls,
    // aim dots and destroyer effects, and sets the board's physics up on the run's services.
    static void Install(engine::Engine& engine, engine::EngineServices& services);
    static void RegisterTemplates(engine::World& world);
    static void Build(engine::World& world);
};

}  // namespace quendle
