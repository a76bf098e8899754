/*
 * Plays the game from a component that outlives scene changes, acting through queued pointer
 * events and widget clicks. Each Update goes through a fixed order: ending the run, consent, the
 * menu, end-of-level popups, then the level itself, where an open errand goes before a shot.
 * Attach and Detach follow the current gameplay scene and its signals. Those signals count volleys
 * and report outcomes, and the counts steer both the aim and the end of the run.
 */
#include "app/Autoplayer.h"

#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/WidgetTree.h"
#include "game/core/ControllerManager.h"
#include "game/field/BrickController.h"
#include "game/field/LevelController.h"
#include "game/gameplay/BallVolley.h"
#include "game/gameplay/GamePlaySceneController.h"
#include "game/gameplay/PlayerController.h"
#include "game/menu/MenuScene.h"
#include "game/menu/MenuSceneController.h"
#include "game/meta/levelend/LevelEndPopup.h"
#include "game/meta/levelend/RateUsPopup.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/scenes/SceneLoadingController.h"

namespace app {

using quendle::GamePlaySceneController;
using quendle::LevelController;

void Autoplayer::Install(engine::Engine& engine, int levels, bool pressPlay, bool errands) {
    engine::GameObject& object = engine.GetWorld().CreateObject("Autoplayer");
    // The object has to survive scene loads, or the player would be gone after the first change
    // from menu to level.
    engine.GetWorld().DontDestroyOnLoad(object);
    object.AddComponent<Autoplayer>(engine, levels, pressPlay, errands);
}

void Autoplayer::Update() {
    if (_ended) {
        return;
    }
    // Negative means the run goes on; LevelEnded sets it to 0 after the last wanted level. From
    // then on nothing is pressed, so the closing popup stays on screen until the quit.
    if (_quitWaitFrames >= 0) {
        constexpr int MaxQuitWaitFrames = 600;
        // Quits as soon as a popup is up, or on the 600th frame if none comes.
        if (LevelEndScreenShown() || ++_quitWaitFrames >= MaxQuitWaitFrames) {
            _ended = true;
            _engine.RequestQuit();
        }
        return;
    }
    if (AnswerConsent()) {
        return;
    }
    if (_pressPlay) {
        PressPlayInMenu();
    }
    PressLevelEndButton();
    GamePlaySceneController* scene = GetWorld().FindObjectOfType<GamePlaySceneController>();
    // Compared by object, so a newly loaded level scene is attached afresh even when it holds the
    // same level. The old connections go first, which keeps a volley or an outcome from being
    // counted twice.
    if (scene != _scene.Get()) {
        Detach();
        if (scene != nullptr) {
            Attach(*scene);
        }
    }
    if (scene == nullptr) {
        return;
    }
    // A shot spans several frames: Down is queued at 0, and Up follows at the same point once
    // FramesPressed updates have passed. Returning meanwhile keeps errands from clicking during
    // the press.
    if (_pressedFrames >= 0) {
        if (++_pressedFrames >= FramesPressed) {
            engine::Input::QueuePointer(engine::PointerAction::Up, _pressedAt);
            _pressedFrames = -1;
        }
        return;
    }
    const bool canShoot = CanShoot(*scene);
    if (_errands && _errands->InLevel(GetWorld(), canShoot)) {
        return;
    }
    if (canShoot) {
        _pressedAt = AimPoint();
        engine::Input::QueuePointer(engine::PointerAction::Down, _pressedAt);
        _pressedFrames = 0;
    }
}

bool Autoplayer::AnswerConsent() {
    const engine::GameObject* popup = engine::WidgetTree::Find(GetWorld(), ConsentPopUpPath);
    if (popup == nullptr || !popup->ActiveInHierarchy()) {
        return false;
    }
    // A player answers the tracking-consent pop-up of a fresh install before anything else.
    if (_engine.Input().Click(std::string(ConsentPopUpPath) + "/YesButton") == engine::InputResult::Handled) {
        engine::Log::Info("[Autoplay] the consent pop-up is answered yes");
    }
    // True even when the click was not handled: everything else stays blocked and the next frame
    // tries again.
    return true;
}

// Presses play at most once per menu object; a new menu scene clears the mark. The checks that
// return early leave it unset, so they are simply repeated on the next frame.
void Autoplayer::PressPlayInMenu() {
    quendle::MenuSceneController* menu = GetWorld().FindObjectOfType<quendle::MenuSceneController>();
    if (menu != _menu.Get()) {
        _menu = menu;
        _playPressed = false;
    }
    if (menu == nullptr || _playPressed || !menu->IsStarted()) {
        return;
    }
    // Zero means no level was given up. Any other value ends the run here, before play is pressed
    // again.
    if (const int level = GamePlaySceneController::LeftUnplayableLevel; level != 0) {
        engine::Log::Error("Autoplay: level " + std::to_string(level) + " cannot be played; the run ends");
        _ended = true;
        _engine.RequestQuit();
        return;
    }
    const quendle::ControllerManager* locator = quendle::ControllerManager::Instance();
    const quendle::SceneLoadingController* loader =
        locator != nullptr ? locator->SceneLoadingController.Get() : nullptr;
    if (loader != nullptr && loader->IsChangingScene()) {
        return;
    }
    // An errand answers its own popup, so it goes before the wait for popups to close.
    if (_errands && _errands->InMenu(GetWorld())) {
        return;
    }
    const quendle::PopupController* popups = locator != nullptr ? locator->PopupController.Get() : nullptr;
    if (popups != nullptr && popups->IsPopupActive()) {
        return;
    }
    // Set before the click, so a press that fails is warned about once and not repeated in this
    // menu.
    _playPressed = true;
    if (_engine.Input().Click(quendle::MenuScene::PlayButtonPath) != engine::InputResult::Handled) {
        engine::Log::Warning("Autoplay: the menu's play button could not be pressed");
    }
}

// Answers an end-of-level or rating popup once after it has settled, so the game moves on. Other
// popups are left alone here.
void Autoplayer::PressLevelEndButton() {
    const quendle::ControllerManager* locator = quendle::ControllerManager::Instance();
    const quendle::PopupController* popups = locator != nullptr ? locator->PopupController.Get() : nullptr;
    quendle::Popup* active = popups != nullptr ? popups->GetCurrentActivePopup() : nullptr;
    if (active != _popup.Get()) {
        _popup = active;
        _popupFrames = 0;
        _popupPressed = false;
    }
    const quendle::SceneLoadingController* loader =
        locator != nullptr ? locator->SceneLoadingController.Get() : nullptr;
    // The increment comes last on purpose: frames during a scene change do not count as settling,
    // and a popup already pressed is no longer counted.
    if (active == nullptr || _popupPressed || (loader != nullptr && loader->IsChangingScene()) ||
        ++_popupFrames < PopupSettleFrames) {
        return;
    }
    const engine::Button* button = nullptr;
    if (const auto* end = dynamic_cast<const quendle::LevelEndPopup*>(active)) {
        button = end->MainButton();
    } else if (const auto* rate = dynamic_cast<const quendle::RateUsPopup*>(active)) {
        button = rate->LaterButton.Get();
    }
    // With no button to press the popup is not marked as pressed, so the lookup repeats each
    // frame.
    if (button == nullptr) {
        return;
    }
    _popupPressed = true;
    const std::string path = engine::WidgetTree::PathOf(button->GetGameObject());
    if (_engine.Input().Click(path) != engine::InputResult::Handled) {
        engine::Log::Warning("Autoplay: the button " + path + " could not be pressed");
    }
}

// Starts the counts for one try at a level. _tries is left as it is, because AimPoint needs the
// earlier tries at the same level.
void Autoplayer::Attach(GamePlaySceneController& scene) {
    _scene = scene;
    _volleys = 0;
    if (_errands) {
        _errands->LevelStarted();
    }
    // A press begun in the previous scene is forgotten, so no Up is queued for it here.
    _pressedFrames = -1;
    if (quendle::BallVolley* volley = scene.BallVolley.Get()) {
        _connections.push_back(volley->OnShootingStart.Connect([this] { ++_volleys; }));
    }
    if (LevelController* field = scene.LevelController.Get()) {
        _field = *field;
        _connections.push_back(field->OnLevelCompleted.Connect([this] { LevelEnded("won"); }));
        _connections.push_back(field->OnLevelFailed.Connect([this] { LevelEnded("lost"); }));
        _connections.push_back(
            field->OnInfiniteLevelEnd.Connect([this](int, int) { LevelEnded("endless end"); }));
    }
}

void Autoplayer::Detach() {
    _connections.clear();
    _scene = {};
    _field = {};
}

bool Autoplayer::CanShoot(const GamePlaySceneController& scene) const {
    const quendle::PlayerController* player = scene.GetComponent<quendle::PlayerController>();
    return player != nullptr && player->CanAim();
}

// Aims at the lowest visible brick, or at (0, 3) when there is none, and returns a screen point
// because pointer events take one. On equal heights the first brick found wins.
engine::Vector2 Autoplayer::AimPoint() const {
    engine::Vector2 target{0.0f, 3.0f};
    float lowest = std::numeric_limits<float>::max();
    if (const LevelController* field = _field.Get()) {
        for (const quendle::BrickController* brick : field->GetVisibleBrickControllers()) {
            const engine::Vector3 at = brick->GetTransform().Position();
            if (at.y < lowest) {
                lowest = at.y;
                target = at.XY();
            }
        }
    }
    const GamePlaySceneController* scene = _scene.Get();
    const auto tries = _tries.find(scene != nullptr ? scene->CurrentLevel() : 0);
    // The sideways offset cycles through five steps so that shots differ. Volleys 0 to 4 give -2,
    // -1, 0, 1 and 2 times AimShift, and volley 5 starts again at -2. Each ended try moves the
    // start by two: after one, volley 0 gives 2 % 5 - 2 = 0, so a retry does not repeat the same
    // shots.
    const int shift = _volleys + 2 * (tries != _tries.end() ? tries->second : 0);
    target.x += AimShift * static_cast<float>(shift % 5 - 2);
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return {};
    }
    return camera->WorldToScreenPoint({target.x, target.y, 0.0f}).XY();
}

// Runs from the level's signals, so it only records the result and leaves quitting to Update.
void Autoplayer::LevelEnded(const char* outcome) {
    const GamePlaySceneController* scene = _scene.Get();
    const int level = scene != nullptr ? scene->CurrentLevel() : 0;
    engine::Log::Info("Autoplay: level " + std::to_string(level) + ", " + std::to_string(_volleys) +
                      " volleys, " + outcome);
    ++_levelsEnded;
    ++_tries[level];
    // Wins and losses both count, so a level lost once and then won uses up two. A _levelsToPlay
    // of 0 sets no limit.
    if (_levelsToPlay > 0 && _levelsEnded >= _levelsToPlay) {
        _quitWaitFrames = 0;
    }
}

// Any active popup is accepted; its type is not checked.
bool Autoplayer::LevelEndScreenShown() const {
    const quendle::ControllerManager* locator = quendle::ControllerManager::Instance();
    const quendle::PopupController* popups = locator != nullptr ? locator->PopupController.Get() : nullptr;
    return popups != nullptr && popups->GetCurrentActivePopup() != nullptr;
}

}  // namespace app
