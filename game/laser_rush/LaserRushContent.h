#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Sprite;
class World;
}  // namespace engine

namespace quendle {

class LaserRushBarUI;
class PopupController;

// The scene data of the laser-rush screens: the progress and continue popup templates, each
// named on its popup controller field, the flying medal, the menu's medal button and the tier
// medals.
class LaserRushContent final {
public:
    static constexpr const char* ProgressTemplate = "LaserRushProgressPopup";
    static constexpr const char* LevelEndTemplate = "LaserRushLevelEndPopup";
    static constexpr const char* CollectMedalItemTemplate = "CollectLaserRushMedalItem";
    static constexpr int MedalCount = 4;

    // Each template unless one of its name is there.
    static void AddTemplates(PopupController& popups);
    // The medal button "LaserRushBarUI" under `parent`, with its own medal fly-in layer.
    static LaserRushBarUI& BuildBar(engine::World& world, engine::GameObject& parent, engine::Vector2 anchor,
                                    engine::Vector2 position);
    // One medal per tier, NoLaser first.
    static std::vector<std::shared_ptr<const engine::Sprite>> MedalSprites();
};

}  // namespace quendle
