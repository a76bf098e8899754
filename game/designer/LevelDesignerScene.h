#pragma once

namespace engine {
class SceneManager;
class World;
}  // namespace engine

namespace quendle {

// The "LevelDesigner" scene: the board camera, the grid with its tiles, the menu panel (user
// name, level, open, upload all, close) and the toolbar with its two tool panels and a palette
// item for every placeable kind and for erasing.
class LevelDesignerScene final {
public:
    static constexpr const char* TileTemplate = "LevelEditorTile";
    static constexpr const char* OpenLevelButtonPath = "DesignerCanvas/MenuPanel/OpenLevelButton";

    static void Register(engine::SceneManager& scenes, engine::World& world);
    static void Build(engine::World& world);
};

}  // namespace quendle
