#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/AutoplayErrands.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/ScopedConnection.h"
#include "engine/math/Vector2.h"

namespace engine {
class Engine;
}

namespace quendle {
class GamePlaySceneController;
class Popup;
class LevelController;
class MenuSceneController;
}  // namespace quendle

namespace app {

// Plays the gameplay scene by itself for --autoplay: whenever a shot is allowed it aims through
// the pointer, as a player would, at the lowest brick on the board (shifted a little from volley
// to volley and from one try of a level to the next, so that a path that keeps missing changes),
// and writes one log line per level
// end: "Autoplay: level L, V volleys, won|lost|endless end". After `levels` level ends (0: no
// limit) it ends the run. With `pressPlay` it also presses the menu's play button, once per menu
// entry, when the menu has settled (no scene change, no popup); a menu the gameplay scene came
// back to with a level it could not play ends the run instead. It presses the main button of
// each level-end screen once it has shown: next, replay, endless play, rate later. With
// `errands` it also spends as a player does (AutoplayErrands).
class Autoplayer final : public engine::Component {
public:
    static constexpr int FramesPressed = 2;
    static constexpr float AimShift = 0.35f;
    // Frames a level-end screen is left on screen before its button is pressed.
    static constexpr int PopupSettleFrames = 30;

    Autoplayer(engine::Engine& engine, int levels, bool pressPlay, bool errands)
        : _engine(engine), _levelsToPlay(levels), _pressPlay(pressPlay) {
        if (errands) {
            _errands.emplace(engine);
        }
    }

    void Update() override;

    int LevelsEnded() const { return _levelsEnded; }

    static void Install(engine::Engine& engine, int levels, bool pressPlay, bool errands);

private:
    static constexpr const char* ConsentPopUpPath = "NewConsentCanvas/NewConsentPopUp";

    void Attach(quendle::GamePlaySceneController& scene);
    void Detach();
    bool CanShoot(const quendle::GamePlaySceneController& scene) const;
    engine::Vector2 AimPoint() const;
    void LevelEnded(const char* outcome);
    // True while the fresh install's consent pop-up is open (it is then clicked yes).
    bool AnswerConsent();
    void PressPlayInMenu();
    void PressLevelEndButton();
    bool LevelEndScreenShown() const;

    engine::Engine& _engine;
    int _levelsToPlay;
    int _levelsEnded = 0;
    int _volleys = 0;
    // Level ends so far, by level: a replay aims differently.
    std::map<int, int> _tries;
    int _pressedFrames = -1;
    engine::Vector2 _pressedAt;
    bool _ended = false;
    // Frames since the last level ended: the run ends once its level-end screen is up (its flow has
    // then made the level-end report), or after MaxQuitWaitFrames without one.
    int _quitWaitFrames = -1;
    bool _pressPlay;
    bool _playPressed = false;
    engine::ObjectRef<quendle::MenuSceneController> _menu;
    engine::ObjectRef<quendle::Popup> _popup;
    int _popupFrames = 0;
    bool _popupPressed = false;
    engine::ObjectRef<quendle::GamePlaySceneController> _scene;
    engine::ObjectRef<quendle::LevelController> _field;
    std::vector<engine::ScopedConnection> _connections;
    std::optional<AutoplayErrands> _errands;
};

}  // namespace app
