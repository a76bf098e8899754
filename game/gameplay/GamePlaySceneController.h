#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"
#include "engine/event/ScopedConnection.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace omnara {
class OmnaraTopSideWidget;
}

namespace quendle {

class AdvertisementController;
class AnalyticsController;
class BallVolley;
class GameplayProgressBar;
class InfinityHighScoreTopPanel;
class LevelController;
class LevelEndFlow;
class LaserRushController;
class LifeController;
class PausePopupArgs;
class PowerUpController;
class SceneLoadingController;
class SessionDataController;
class UserController;
enum class PowerUpTypes : std::uint8_t;

// Drives one play of the gameplay scene: builds the level, gives the volley its ball power and
// the level-end flow the field's ends of a level, shows the field's warning, uses the power-ups
// and pauses the game through the time scale.
class GamePlaySceneController final : public engine::Component {
public:
    static constexpr int EndlessBallPower = 50;
    static constexpr float WarningFadeSeconds = 0.3f;

    // The designer's level under test; 0 in normal play.
    inline static int EditorLevel = 0;
    // The level the last gameplay scene left for the menu because it could not be played; 0
    // when none did. The autoplaying player reads it so as not to open the same level again.
    inline static int LeftUnplayableLevel = 0;

    bool IsLevelStarted = false;
    bool IsGameEnd = false;

    // Scene data.
    engine::ObjectRef<::quendle::BallVolley> BallVolley;
    engine::ObjectRef<::quendle::LevelEndFlow> LevelEndFlow;
    engine::ObjectRef<engine::GameObject> FailArea;
    engine::ObjectRef<engine::Animator> WarningAnimator;
    engine::ObjectRef<::quendle::LevelController> LevelController;
    engine::ObjectRef<::quendle::GameplayProgressBar> GameplayProgressBar;
    engine::ObjectRef<::quendle::InfinityHighScoreTopPanel> InfinityHighScoreTopPanel;
    engine::ObjectRef<omnara::OmnaraTopSideWidget> OmnaraTopSideWidget;

    bool IsGamePaused() const { return _isGamePaused; }
    // Acts only when the state changes, so a second pause cannot overwrite the scale to restore.
    void SetIsGamePaused(bool paused);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The field's events besides the ends of a level.
    void OnStepCompleted();
    void OnWarningStateUpdated(bool warning);

    // A power-up the player chose; true when it was used (and is to be taken from the stock).
    bool PowerUpPrepared(PowerUpTypes type);
    // The stock's PowerUpPrepared: applies the power-up and spends it when it took effect.
    void OnPowerUpPrepared(PowerUpTypes type);
    // The pause popup's arguments: its open and close show and hide the web3 top-side widget.
    std::shared_ptr<PausePopupArgs> GetDataForPause() const;

    // The designer's play-test reloads the scene through the engine.
    void ReloadScene();
    // Every other change goes through the scene loader.
    void OpenScene(std::string_view sceneName);

    int CurrentLevel() const { return _currentLevel; }
    bool IsInfiniteLevel() const { return _isInfiniteLevel; }
    // Whether this scene plays the endless mode: known from the profile once the scene is awake,
    // so the HUD may ask before the level is built.
    bool PlaysEndless() const { return _playsEndless; }
    // Whole seconds since the scene started, in unscaled time.
    int PlayTimeSeconds() const;

private:
    void SceneStart();
    // False when the level has no playable record; nothing is built then.
    bool LoadCampaignLevel(int level);
    void StartWithLaserRush();
    void LoadInfinityLevel();
    void SubscribeToField(bool campaign);
    void LeaveToMenu(int level);
    void TakeLife();

    engine::ObjectRef<SceneLoadingController> _sceneLoadingController;
    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<AnalyticsController> _analyticsController;
    engine::ObjectRef<AdvertisementController> _advertisementController;
    engine::ObjectRef<LifeController> _lifeController;
    engine::ObjectRef<LaserRushController> _laserRushController;
    engine::ObjectRef<SessionDataController> _sessionDataController;
    engine::ObjectRef<PowerUpController> _powerUpController;
    engine::EventToken _powerUpPreparedToken;

    bool _isGamePaused = false;
    float _previousTimeScale = 1.0f;
    int _currentLevel = 0;
    bool _isInfiniteLevel = false;
    bool _playsEndless = false;
    std::vector<engine::ScopedConnection> _fieldConnections;
    double _levelStartTime = 0.0;
};

}  // namespace quendle
