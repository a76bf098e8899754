#pragma once

#include <optional>

#include "engine/core/ObjectRef.h"
#include "engine/event/ScopedConnection.h"
#include "game/records/PowerUpTypes.h"

namespace engine {
class Engine;
class GameObject;
class World;
}  // namespace engine

namespace quendle {
class Popup;
class PowerUpController;
}  // namespace quendle

namespace app {

// What --autoplay-errands adds to the autoplayer: it spends as a player does, so that runs also
// go through the profile's paired changes. In the menu it claims a quest chest whenever one is
// claimable (opens it, then closes it); in a level, once per level at its first shot, it prepares
// an unlocked power-up, buying it first with gold when none is left and the gold suffices (short of
// gold, it takes some from the debug panel when that is on: a run's own levels earn none). Each
// errand logs its start and its end: "Autoplay: claiming a quest chest", "Autoplay: claimed a
// quest chest", "Autoplay: buying power-up NAME", "Autoplay: bought power-up NAME".
class AutoplayErrands final {
public:
    explicit AutoplayErrands(engine::Engine& engine) : _engine(engine) {}

    // In the menu, before play is pressed: true while an errand is under way there.
    bool InMenu(engine::World& world);
    // A level (or a new try of one) has started: its power-up errand is still to do.
    void LevelStarted();
    // In a level, each frame: true while an errand is under way there. A level's errand starts
    // only when a shot `canShoot`.
    bool InLevel(engine::World& world, bool canShoot);

private:
    // Frames a popup is left on screen before it is answered, as the autoplayer does.
    static constexpr int PopupSettleFrames = 30;
    static constexpr const char* DebugGoldPath = "DebugPanel/Add1000Gold";

    bool ClaimChest(engine::World& world);
    bool AnswerChestPopup(quendle::Popup& popup);
    bool AnswerBuyPopup(quendle::Popup& popup);
    bool PreparePowerUp(engine::World& world);
    void TakeDebugGold(engine::World& world);
    // True once `popup` has been on screen for the settle frames.
    bool Settled(quendle::Popup* popup);
    void Press(const engine::GameObject& widget);

    engine::Engine& _engine;
    engine::ObjectRef<quendle::Popup> _popup;
    int _popupFrames = 0;
    bool _claiming = false;
    bool _chestOpened = false;
    bool _levelServed = true;
    std::optional<quendle::PowerUpTypes> _buying;
    // Frames an errand has waited for its popup: one that never comes is given up.
    int _waitedFrames = 0;
    engine::ScopedConnection _bought;
};

}  // namespace app
