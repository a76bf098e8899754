#pragma once

#include <string_view>

#include "engine/core/ObjectRef.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/meta/popups/LevelEndPopupType.h"
#include "game/meta/popups/Popup.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace quendle {

class AdvertisementController;
class LifeController;
class PopupController;
class QuestController;
class SessionDataController;
class UserController;

// The screens that close a campaign level: level success, level failed and new levels coming
// soon, three templates of this one popup. Every way out of a success or failed popup changes
// the scene; each button that leaves asks for an interstitial first, without waiting for it.
class LevelEndPopup final : public Popup {
public:
    static constexpr float NextLevelCountdownSeconds = 5.0f;
    static constexpr engine::Vector2 MenuNextButtonPosition{0.0f, 429.0f};

    // Template widgets, each optional.
    engine::ObjectRef<engine::Text> LevelClearText;
    engine::ObjectRef<engine::Text> NextLevelCountdownText;
    engine::ObjectRef<engine::RectTransform> NextLevelCountdownRectTransform;
    engine::ObjectRef<engine::Button> HomeButton;
    engine::ObjectRef<engine::Button> NextButton;
    engine::ObjectRef<engine::Button> ReplayButton;
    engine::ObjectRef<engine::Button> InfinityPlayButton;
    engine::ObjectRef<engine::Image> NextLevelCounterFillImage;
    engine::ObjectRef<engine::GameObject> RemoveAdsPanel;

    void Awake() override;
    void ArrangePopup(PopupArgs& popupArgs) override;
    void OnPopupHideStarted() override;

    // True for a success popup when the quest chest waits in the menu or the next level is a
    // multiple of 20: its one button then leads to the menu.
    bool CheckReturnToMainMenuRequirements() const;

    void OnHomeButtonClicked();
    void OnReplayButtonClicked();
    void OnNextButtonClicked();
    void OnInfinityPlayButtonClicked();
    void OnRemoveAdsButtonClicked();
    void StartNextLevelCountdownCoroutine();
    void StopNextLevelCountdownCoroutine();

    LevelEndPopupType Type() const { return _levelEndPopupType; }
    int Level() const { return _level; }
    // The button a player presses to go on: next, replay or endless play.
    engine::Button* MainButton() const;

private:
    engine::Routine NextLevelCountdown();
    bool HasMembershipOffer() const;
    void LeaveTo(std::string_view sceneName, bool withInterstitial);

    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<PopupController> _popupController;
    engine::ObjectRef<LifeController> _lifeController;
    engine::ObjectRef<QuestController> _questController;
    engine::ObjectRef<AdvertisementController> _advertisementController;
    engine::ObjectRef<SessionDataController> _sessionDataController;
    LevelEndPopupType _levelEndPopupType = LevelEndPopupType::LevelFail;
    int _level = 0;
    bool _leaving = false;
    engine::RoutineHandle _nextLevelCounterCoroutine;
};

}  // namespace quendle
