#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/Event.h"
#include "engine/event/EventToken.h"
#include "engine/event/ScopedConnection.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/gameplay/LevelResultChoice.h"

namespace engine {
class Animator;
class GameObject;
class WorldText;
}  // namespace engine

namespace quendle {

class AudioController;
class BallController;
class GameplayBrickBarUI;
class GameplayProgressBar;
class InfinityHighScoreTopPanel;
class LevelController;
class LifeController;
class OmnaraTopSideWidget;
class PausePopupArgs;
class PopupController;
class SceneLoadingController;
class SessionDataController;
class UserController;
enum class PowerUpTypes : std::uint8_t;

// Drives one play of the gameplay scene: builds the level and its ball set, runs the volleys
// (launching, the time-scale ramp, returns, the leader position, the recall, the doubled set),
// reacts to the field's ends of a level with the win, fail and endless flows, and pauses the game
// through the time scale.
class GamePlaySceneController final : public engine::Component {
public:
    static constexpr int EndlessBallPower = 50;
    static constexpr int LaunchSpacingSteps = 10;
    static constexpr double FirstSpeedUpSeconds = 7.5;
    static constexpr double SecondSpeedUpSeconds = 15.0;
    static constexpr float GlideSeconds = 0.4f;
    static constexpr float CountTextOffsetY = 0.3f;
    static constexpr int SmallBallPower = 1;
    static constexpr int BigBallPower = 100;
    static constexpr double FailPopupDelaySeconds = 0.15;
    // Without the level-end popups the game moves on by itself after this much real time, as
    // their buttons would.
    static constexpr double NoPopupMoveOnSeconds = 1.0;
    static constexpr float WarningFadeSeconds = 0.3f;

    // The designer's level under test; 0 in normal play.
    inline static int EditorLevel = 0;
    // The level the last gameplay scene left for the menu because it could not be played; 0
    // when none did. The autoplaying player reads it so as not to open the same level again.
    inline static int LeftUnplayableLevel = 0;

    engine::Event<> OnShootingStart;
    engine::Event<> OnShootingFinish;
    engine::Event<> OnAllBallsReturned;
    engine::Event<float> OnTimeScaleUpdated;

    bool IsLevelStarted = false;
    bool IsShooting = false;
    bool IsGameEnd = false;

    // Scene data.
    std::string SmallBallPrefab = "SmallBall";
    std::string BigBallPrefab = "BigBall";
    engine::ObjectRef<engine::WorldText> ShootingBallCountText;
    engine::ObjectRef<engine::WorldText> ReturningBallCountText;
    engine::ObjectRef<engine::GameObject> FailArea;
    engine::ObjectRef<engine::GameObject> BallParent;
    engine::ObjectRef<engine::Animator> WarningAnimator;
    engine::ObjectRef<::quendle::LevelController> LevelController;
    engine::ObjectRef<::quendle::GameplayProgressBar> GameplayProgressBar;
    engine::ObjectRef<::quendle::InfinityHighScoreTopPanel> InfinityHighScoreTopPanel;
    engine::ObjectRef<::quendle::GameplayBrickBarUI> GameplayBrickBarUI;
    engine::ObjectRef<::quendle::OmnaraTopSideWidget> OmnaraTopSideWidget;

    bool IsGamePaused() const { return _isGamePaused; }
    // Acts only when the state changes, so a second pause cannot overwrite the scale to restore.
    void SetIsGamePaused(bool paused);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The volley.
    void StartBallShooting(engine::Vector2 direction);
    void CollectBalls();
    engine::Vector3 GetLeaderBallPosition() const;
    void UpdateTimeScale(float scale);
    void DoubleBalls();
    void StopBallShooting();
    // Balls still gliding to the leader position; the next shot waits for them.
    bool IsBallsGliding() const { return _glidingBallCount > 0; }

    // The field's events.
    void OnStepCompleted();
    void OnLevelCompleted();
    void OnLevelFailed();
    // The score and the whole seconds of real time the endless run lasted.
    void OnInfiniteLevelEnd(int score, int time);
    void OnWarningStateUpdated(bool warning);

    // A power-up the player chose; true when it was used (and is to be taken from the stock).
    bool PowerUpPrepared(PowerUpTypes type);
    // The pause popup's arguments: its open and close show and hide the web3 top-side widget.
    std::shared_ptr<PausePopupArgs> GetDataForPause() const;

    int CurrentLevel() const { return _currentLevel; }
    int TotalBallPower() const { return _totalBallPower; }
    int BallCount() const { return _ballCount; }
    int ExtraBallCount() const { return _extraBallCount; }
    int ShootedBallCount() const { return _shootedBallCount; }
    int ReturnedBallCount() const { return _returnedBallCount; }
    int ReturnedBallPower() const { return _returnedBallPower; }
    int ConsecutiveFailAmountInLevel() const { return _consecutiveFailAmountInLevel; }
    bool IsInfiniteLevel() const { return _isInfiniteLevel; }
    // Whether this scene plays the endless mode: known from the profile once the scene is awake,
    // so the HUD may ask before the level is built.
    bool PlaysEndless() const { return _playsEndless; }
    bool IsInfiniteReviveUsed() const { return _isInfiniteReviveUsed; }
    const std::vector<engine::ObjectRef<BallController>>& Balls() const { return _ballControllers; }
    // Whole seconds since the scene started, in unscaled time.
    int PlayTimeSeconds() const;
    // The choice made by the last finished level; none before.
    const std::optional<LevelResultChoice>& LastResultChoice() const { return _lastResultChoice; }

    // Big and small balls of a ball power: power / 100 big ones and power % 100 small ones.
    static int BigBallCountOf(int ballPower);
    static int SmallBallCountOf(int ballPower);
    // The difficulty tier after a win in subscription-popup group 2: half of it, rounded up, after
    // a loss on the level; one more otherwise.
    static int NextDifficultyTier(int tier, int lostCount);

private:
    // A peer this build does not have yet: its part of the flow is left out, said once a scene.
    void Skipped(std::string_view what);
    void SceneStart();
    // False when the level has no playable record; nothing is built then.
    bool LoadCampaignLevel(int level);
    void LoadInfinityLevel();
    void SubscribeToField(bool campaign);
    void LeaveToMenu(int level);
    // The designer's play-test reloads the scene through the engine.
    void ReloadScene();
    // Every other change goes through the scene loader.
    void OpenScene(std::string_view sceneName);
    // True when the popup controller is there and has the template of that kind.
    bool HasPopup(std::string PopupController::*kind) const;
    engine::Routine MoveOnWithoutPopup(std::string sceneName, std::string why);
    // The profile's side of a won level: the life back, the tries reset, the next level and, in
    // subscription-popup group 2, the difficulty tier.
    void StoreWin();
    void TakeLife();

    void InitBalls();
    void CreateBallSet(std::vector<engine::ObjectRef<BallController>>& into, int ballPower,
                       engine::Vector2 position);
    void Launch(BallController& ball, engine::Vector2 direction);
    engine::Routine BallShootingEnumerator(engine::Vector2 direction);
    engine::Routine TimeScaleEnumerator();
    void OnBallReturned(BallController& ball);
    void GlideToLeader(BallController& ball, bool recalled);
    void CountReturned(BallController& ball);
    void EndVolley();
    void RevertDoubleBalls();
    void UpdateBallCountTexts();
    engine::Vector3 GetBallCountTextPos() const;

    void FinishLevel();
    engine::Routine FinishLevelEnumerator();
    void ShowResultPopup();
    void ShowBrickPopup(std::function<void()> onClose);
    void ShowNoMovesPopup(std::function<void()> onContinue, std::function<void()> onGiveUp);
    // Giving up the no-moves offer: the laser-rush offer when the attempt has one, else the
    // failed popup.
    void GiveUpLevelFailed(std::function<void()> onContinue);
    void DeclineLevelFailed();
    // Raises OnAllBallsReturned once launching is over and every launched ball is back.
    void RaiseIfAllReturned();
    // The scene a replay opens: this level's scene again while a life is left, else the menu.
    std::string ReplayScene() const;
    void ShowInfinityLevelEndPopup(int score);

    engine::ObjectRef<AudioController> _audioController;
    engine::ObjectRef<PopupController> _popupController;
    engine::ObjectRef<SceneLoadingController> _sceneLoadingController;
    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<LifeController> _lifeController;
    engine::ObjectRef<SessionDataController> _sessionDataController;

    std::vector<engine::ObjectRef<BallController>> _ballControllers;
    std::vector<engine::ObjectRef<BallController>> _extraBallControllers;
    std::vector<std::pair<engine::ObjectRef<BallController>, engine::EventToken>> _returnTokens;
    engine::Vector2 _leaderBallPosition{0.0f, -4.458f};
    int _ballCount = 0;
    int _extraBallCount = 0;
    int _totalBallPower = 0;
    int _extraBallPower = 0;
    int _shootedBallCount = 0;
    int _shootedBallPower = 0;
    int _returnedBallCount = 0;
    int _returnedBallPower = 0;
    bool _collectClicked = false;
    // Balls of the volley are still leaving the leader position.
    bool _launching = false;
    int _glidingBallCount = 0;
    std::optional<engine::Vector2> _heldShot;
    engine::RoutineHandle _ballShootingCoroutine;
    engine::RoutineHandle _timeScaleCoroutine;
    engine::EventToken _revertToken;
    engine::EventToken _finishToken;

    bool _isGamePaused = false;
    float _previousTimeScale = 1.0f;
    int _currentLevel = 0;
    int _consecutiveFailAmountInLevel = 0;
    bool _isInfiniteLevel = false;
    bool _playsEndless = false;
    bool _isInfiniteReviveUsed = false;
    std::vector<engine::ScopedConnection> _fieldConnections;
    double _levelStartTime = 0.0;
    std::optional<LevelResultChoice> _lastResultChoice;
    std::set<std::string, std::less<>> _skipped;
};

}  // namespace quendle
