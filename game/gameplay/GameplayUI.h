#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace engine

namespace quendle {

class AudioController;
class BallVolley;
class GamePlaySceneController;
class PopupController;
class UserController;

// The gameplay HUD's buttons: pause, speed-up and recall, and the two bottom groups (the
// game-mechanic buttons and the power-up buttons) that swap places between aiming and shooting.
class GameplayUI final : public engine::Component {
public:
    static constexpr float BottomPanelInitialPosYWithAds = 48.0f;
    static constexpr float BottomPanelInitialPosYWithoutAds = 24.0f;
    static constexpr float FadeSeconds = 0.3f;
    static constexpr float FadeOutSeconds = 0.2f;
    static constexpr float SlideSeconds = 0.15f;
    static constexpr float InactiveAlpha = 0.5f;
    static constexpr float UltraWideScale = 0.9f;
    // The banner shows only past this level (the game's banner gate).
    static constexpr int BannerMinLevel = 10;

    void Start() override;
    void OnDestroy() override;

    void OnPauseButtonClicked();
    void OnSpeedButtonClicked();
    void OnCollectBallButtonClicked();
    // The banner sits under the bottom groups when ads are on and the player is past level 10.
    bool IsBannerShowAvailable() const;
    float BottomPanelRestY() const;

private:
    friend class GameplayHud;

    bool IsEndless() const;
    void ArrangeButtons(bool isAiming, bool firstTime);
    void SetFaderActive(engine::CanvasGroup& group, bool active);
    void FadeOut(engine::CanvasGroup& group, void (GameplayUI::*followUp)());
    void SlideIn(engine::CanvasGroup& group);
    void SlideInPowerUps();
    void SlideInGameMechanics();
    void OnTimeScaleUpdated(float timeScale);

    engine::ObjectRef<GamePlaySceneController> _gamePlaySceneController;
    engine::ObjectRef<BallVolley> _ballVolley;
    engine::ObjectRef<engine::GameObject> _timeSpeedAnimator;
    engine::ObjectRef<engine::Button> _collectBallButton;
    engine::ObjectRef<engine::Button> _speedButton;
    engine::ObjectRef<engine::CanvasGroup> _gameMechanicButtonsCanvasGroup;
    engine::ObjectRef<engine::CanvasGroup> _powerUpButtonsCanvasGroup;
    engine::ObjectRef<engine::RectTransform> _pauseButtonRectTransform;
    engine::ObjectRef<engine::RectTransform> _progressBarRectTransform;
    engine::ObjectRef<engine::RectTransform> _highScorePanelRectTransform;
    engine::ObjectRef<engine::RectTransform> _brickBarRectTransform;
    engine::ObjectRef<engine::RectTransform> _gameMechanicButtonsTransform;
    engine::ObjectRef<engine::RectTransform> _powerUpButtonsTransform;
    engine::ObjectRef<AudioController> _audioController;
    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<PopupController> _popupController;
    engine::Vector2 _bottomPanelCanvasGroupMoveStartPos;
    engine::EventToken _shootingStartToken;
    engine::EventToken _shootingFinishToken;
    engine::EventToken _timeScaleToken;
};

}  // namespace quendle
