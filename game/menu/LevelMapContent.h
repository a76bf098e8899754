#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class RectTransform;
class TemplateRegistry;
class World;
}  // namespace engine

namespace quendle {

class LevelMapUI;

// The scene data of the level map: the cell template and the map itself (scroll view, recycling
// list of five cells a row in snake order, the two check markers), sized from a reference area.
class LevelMapContent final {
public:
    static constexpr float CellSide = 150.0f;
    static constexpr engine::Vector2 CellSpacing{40.0f, 40.0f};
    static constexpr int CellsPerRow = 5;
    static constexpr float MapWidth = 1000.0f;

    // The cell template, unless one of its name is there.
    static void RegisterTemplates(engine::TemplateRegistry& templates);
    // The map at the top centre of `parent`, `topOffset` below its top edge.
    static LevelMapUI& Build(engine::World& world, engine::GameObject& parent,
                             engine::RectTransform& referenceArea, float topOffset);
};

}  // namespace quendle
