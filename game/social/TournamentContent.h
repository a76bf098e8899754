#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace quendle {

class GoldBarUI;
class PopupController;
class TournamentBarUI;

// The tournament popup and its standings row, made in code, the popup controller's name for the
// popup, and the menu's tournament bar.
class TournamentContent final {
public:
    static void Register(PopupController& popups);
    // The menu's tournament button at the left edge of `canvas`, hidden until the menu shows it.
    static TournamentBarUI& BuildBar(engine::World& world, engine::GameObject& canvas, GoldBarUI& gold);
};

}  // namespace quendle
