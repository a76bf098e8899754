/*
 * Starts one play of the gameplay scene and then reacts to events. Awake caches the shared
 * controllers and fixes the mode; Start picks the designer's level, the endless mode or the
 * profile's campaign level. Loading sets up the field first, then the volley, then the matching
 * HUD part, and ends by setting IsLevelStarted; a campaign level without a record leads to the
 * menu instead. Afterwards control comes in through the field's signals and the power-up stock's
 * event, both released in OnDestroy. References are tested before use in most places, so a scene
 * lacking some parts still runs.
 */
#include "game/gameplay/GamePlaySceneController.h"

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/board/BlockType.h"
#include "game/board/BoardGrid.h"
#include "game/board/GameplayPoolController.h"
#include "game/board/LevelRecords.h"
#include "game/core/ControllerManager.h"
#include "game/core/PendingCalls.h"
#include "game/core/SceneNames.h"
#include "game/field/BrickController.h"
#include "game/field/LevelController.h"
#include "game/gameplay/BallVolley.h"
#include "game/gameplay/GameplayProgressBar.h"
#include "game/gameplay/InfinityHighScoreTopPanel.h"
#include "game/gameplay/LevelEndFlow.h"
#include "game/laser_rush/LaserRushController.h"
#include "game/meta/lives/LifeController.h"
#include "game/meta/popups/PausePopupArgs.h"
#include "game/meta/powerups/PowerUpController.h"
#include "game/meta/profile/SessionDataController.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/scenes/SceneLoadingController.h"
#include "game/records/GameConstants.h"
#include "game/records/PowerUpTypes.h"
#include "game/store/AdvertisementController.h"
#include "game/store/AnalyticsController.h"
#include "web3/OmnaraWidgetBase.h"

namespace quendle {
namespace {

constexpr std::string_view Caller = "GameplayScene";

}  // namespace

void GamePlaySceneController::Awake() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _sceneLoadingController = locator->SceneLoadingController;
        _userController = locator->UserController;
        _lifeController = locator->LifeController;
        _sessionDataController = locator->SessionDataController;
        _powerUpController = locator->PowerUpController;
        _laserRushController = locator->LaserRushController;
        _analyticsController = locator->AnalyticsController;
        _advertisementController = locator->AdvertisementController;
    }
    // Decided once: winning level 1200 moves the profile on to the endless mode while this scene
    // still plays the campaign level.
    const UserController* user = _userController.Get();
    // EditorLevel outranks the profile: with EditorLevel 7 this is false even when the profile has
    // finished all levels. It is also false without a profile, and SceneStart relies on that when
    // it uses the profile untested in the endless branch.
    _playsEndless = EditorLevel == 0 && user != nullptr && user->IsUserCompleteAllLevels();
    // The time scale is global and outlives a scene, so a scene left while paused would otherwise
    // hand its 0 on to this one.
    engine::Time::SetTimeScale(1.0);
}

void GamePlaySceneController::Start() {
    SceneStart();
}

void GamePlaySceneController::OnDestroy() {
    if (PowerUpController* powerUps = _powerUpController.Get()) {
        powerUps->PowerUpPrepared.Remove(_powerUpPreparedToken);
    }
    // The lambdas behind these connections hold this controller, so they are dropped before it
    // goes away.
    _fieldConnections.clear();
}

void GamePlaySceneController::OnPowerUpPrepared(PowerUpTypes type) {
    // Only a power-up that took effect is taken from the stock.
    if (PowerUpPrepared(type)) {
        if (PowerUpController* powerUps = _powerUpController.Get()) {
            powerUps->UsePowerUp(type);
        }
    }
}

int GamePlaySceneController::PlayTimeSeconds() const {
    // Time spent paused counts too, and the fraction is cut off: 12.9 seconds give 12.
    return static_cast<int>(engine::Time::UnscaledTime() - _levelStartTime);
}

void GamePlaySceneController::SceneStart() {
    IsLevelStarted = false;
    // This count is static and survives a scene change, so lasers left over from the previous play
    // must not be carried into this one.
    GameplayPoolController::ActiveLaserCount = 0;
    if (_sessionDataController) {
        // Counted before the level is known to be playable, so a start that ends in LeaveToMenu
        // raises the counter as well.
        _sessionDataController->SetGamePlayAmount(_sessionDataController->GamePlayAmount() + 1);
    } else {
        SkipAbsentControllerCall(Caller, "the session's play counter");
    }
    // Taken before loading, so the time spent building the level is part of the play time.
    _levelStartTime = engine::Time::UnscaledTime();
    UserController* user = _userController.Get();
    if (EditorLevel != 0) {
        // The designer's play-test: no life, no profile; the rest of the start as for any level.
        if (!LoadCampaignLevel(EditorLevel)) {
            LeaveToMenu(EditorLevel);
            return;
        }
    } else if (PlaysEndless()) {
        // The endless load cannot refuse, so the life can be taken before it; the campaign branch
        // has to load first.
        TakeLife();
        user->SetLastLevelTryCount(user->GetLastLevelTryCount() + 1);
        LoadInfinityLevel();
    } else {
        if (user == nullptr) {
            // Without a profile the first campaign level is played.
            SkipAbsentControllerCall(Caller, "the profile (level, try count, highest level)");
        }
        const int level = user != nullptr ? user->GetUserLevel() : 1;
        if (!LoadCampaignLevel(level)) {
            // A level that cannot be played is not started, so it costs no life.
            LeaveToMenu(level);
            return;
        }
        TakeLife();
        if (user != nullptr) {
            user->SetLastLevelTryCount(user->GetLastLevelTryCount() + 1);
            // The highest level only rises: playing 12 with 15 stored keeps 15, playing 16 stores
            // 16.
            if (user->GetMaxPlayedLevel() < level) {
                user->SetMaxPlayedLevel(level);
            }
        }
        if (AnalyticsController* analytics = _analyticsController.Get()) {
            analytics->SendLevelStartEvent(level, GameConstants::LEVEL_VERSION);
        } else {
            SkipAbsentControllerCall(Caller, "the level-start event");
        }
    }
    if (PowerUpController* powerUps = _powerUpController.Get()) {
        // The event on the stock shares its name with this class's PowerUpPrepared method, which
        // the handler calls. Subscribing after the load means no power-up from the stock reaches a
        // level that is still being built, and a start that left for the menu never subscribes.
        _powerUpPreparedToken =
            powerUps->PowerUpPrepared.Add(this, &GamePlaySceneController::OnPowerUpPrepared);
    } else {
        SkipAbsentControllerCall(Caller, "the power-up stock");
    }
    if (OmnaraTopSideWidget) {
        // The widget starts the play closed; the callbacks from GetDataForPause open and close it
        // later.
        OmnaraTopSideWidget->Close();
    }
    if (AdvertisementController* ads = _advertisementController.Get()) {
        ads->ShowBanner();
    } else {
        SkipAbsentControllerCall(Caller, "the banner");
    }
}

void GamePlaySceneController::TakeLife() {
    if (_lifeController) {
        _lifeController->LooseLife(1);
    } else {
        SkipAbsentControllerCall(Caller, "taking a life");
    }
}

// The record is fetched before any state changes, so a false result leaves the current level and
// the subscriptions as they were. True means a record was found, not that each scene part was
// present.
bool GamePlaySceneController::LoadCampaignLevel(int level) {
    const auto record = LevelRecords::LoadForPlay(level);
    if (!record) {
        return false;
    }
    _currentLevel = level;
    if (LevelController) {
        // Connecting after Init keeps signals raised during the build from reaching the handlers.
        LevelController->Init(*record);
        SubscribeToField(true);
    }
    if (BallVolley) {
        // The level number itself is the ball power, so level 40 plays with 40; the endless mode
        // uses the fixed EndlessBallPower.
        BallVolley->InitBalls(level);
    }
    if (GameplayProgressBar && LevelController) {
        GameplayProgressBar->Init(*LevelController);
    }
    StartWithLaserRush();
    return true;
}

void GamePlaySceneController::StartWithLaserRush() {
    // A rush tier would place its lasers first; with no rush lasers the level starts at once.
    const LaserRushController* rush = _laserRushController.Get();
    // The tests run left to right, so the rush controller and the session are used only once known
    // to be there; if one is missing or no rush is available, the amount is 0.
    const int rushLasers =
        rush != nullptr && rush->IsLaserRushAvailable() && _sessionDataController
            ? rush->ReturnLaserAmountAsRushTier(_sessionDataController->CurrentLaserRushTier())
            : 0;
    if (rushLasers > 0) {
        engine::Log::Warning("GameplayScene: laser-rush lasers asked for, none placed");
    }
    IsLevelStarted = true;
}

void GamePlaySceneController::LoadInfinityLevel() {
    _isInfiniteLevel = true;
    // Level 0 stands for the endless mode, and GetDataForPause passes it on as such.
    _currentLevel = 0;
    if (LevelController) {
        LevelController->InitInfinityLevel();
        SubscribeToField(false);
    }
    if (BallVolley) {
        BallVolley->InitBalls(EndlessBallPower);
    }
    if (InfinityHighScoreTopPanel && LevelController) {
        InfinityHighScoreTopPanel->Init(*LevelController);
    }
    IsLevelStarted = true;
}

// LevelController must be set, since it is dereferenced here without a test; both callers check it
// first. The step and warning signals are connected in both modes, the end signals only when there
// is a LevelEndFlow.
void GamePlaySceneController::SubscribeToField(bool campaign) {
    ::quendle::LevelController& field = *LevelController;
    _fieldConnections.push_back(field.OnStepCompleted.Connect([this] { OnStepCompleted(); }));
    _fieldConnections.push_back(
        field.OnWarningStateUpdated.Connect([this](bool on) { OnWarningStateUpdated(on); }));
    if (!LevelEndFlow) {
        return;
    }
    // A local copy lets the lambdas below hold the flow's reference by value instead of this
    // controller.
    engine::ObjectRef<::quendle::LevelEndFlow> flow = LevelEndFlow;
    if (campaign) {
        _fieldConnections.push_back(field.OnLevelCompleted.Connect([flow] { flow->OnLevelCompleted(); }));
        _fieldConnections.push_back(field.OnLevelFailed.Connect([flow] { flow->OnLevelFailed(); }));
    } else {
        _fieldConnections.push_back(field.OnInfiniteLevelEnd.Connect(
            [flow](int score, int time) { flow->OnInfiniteLevelEnd(score, time); }));
    }
}

void GamePlaySceneController::LeaveToMenu(int level) {
    engine::Log::Warning("GameplayScene: level not playable, back to " + std::string(MenuSceneName));
    // Static, so it outlives this scene, and set before the change so that it can already be read
    // when the menu opens.
    LeftUnplayableLevel = level;
    OpenScene(MenuSceneName);
}

void GamePlaySceneController::ReloadScene() {
    if (engine::SceneManager* scenes = engine::SceneManager::Current()) {
        // The time scale needs no reset here, because Awake of the reloaded scene sets it to 1.
        scenes->LoadScene(GameplaySceneName);
    }
}

void GamePlaySceneController::OpenScene(std::string_view sceneName) {
    if (_sceneLoadingController) {
        _sceneLoadingController->OpenScene(std::string(sceneName));
        return;
    }
    SkipAbsentControllerCall(Caller, "the scene loader (scenes change through the engine)");
    // On this path nothing else resets the scale before the change, and a pause would leave the
    // next scene at 0.
    engine::Time::SetTimeScale(1.0);
    if (engine::SceneManager* scenes = engine::SceneManager::Current()) {
        scenes->LoadScene(sceneName);
    }
}

void GamePlaySceneController::SetIsGamePaused(bool paused) {
    if (paused == _isGamePaused) {
        return;
    }
    _isGamePaused = paused;
    if (paused) {
        // Must be read before the scale is set to 0, or resuming would restore 0. For example, at
        // scale 1.5 a pause stores 1.5, a repeated pause returns early, and resuming sets 1.5
        // again.
        _previousTimeScale = static_cast<float>(engine::Time::TimeScale());
        engine::Time::SetTimeScale(0.0);
    } else {
        engine::Time::SetTimeScale(_previousTimeScale);
    }
}

// ---- The field's events ---------------------------------------------------------------------

void GamePlaySceneController::OnStepCompleted() {
    if (LevelController) {
        // Stopping the volley is handed over as a callback, so NextStep decides whether and when
        // it happens; BallVolley is tested when the callback runs, not when the step completes.
        LevelController->NextStep([this] {
            if (BallVolley) {
                BallVolley->StopBallShooting();
            }
        });
    }
}

void GamePlaySceneController::OnWarningStateUpdated(bool warning) {
    if (!WarningAnimator) {
        return;
    }
    if (warning) {
        // The warning starts at once but fades out over WarningFadeSeconds, 0.3.
        WarningAnimator->Play("Warning");
    } else {
        WarningAnimator->CrossFade("Default", WarningFadeSeconds);
    }
}

// ---- Power-ups and pause ----------------------------------------------------------------------

bool GamePlaySceneController::PowerUpPrepared(PowerUpTypes type) {
    switch (type) {
        case PowerUpTypes::Thunder: {
            if (!LevelController) {
                return false;
            }
            // The bricks are walked in a list of their own, so a change to the field's collection
            // while health is halved does not disturb the loop.
            const std::vector<BrickController*> visible = LevelController->GetVisibleBrickControllers();
            for (BrickController* brick : visible) {
                brick->HalveHealth();
            }
            // With no brick in view nothing was halved, so the power-up counts as unused and stays
            // in the stock.
            return !visible.empty();
        }
        case PowerUpTypes::DoubleBalls:
            if (!BallVolley) {
                return false;
            }
            BallVolley->DoubleBalls();
            return true;
        case PowerUpTypes::RandomLaser:
            // Without a field this is false; otherwise the field's own answer decides whether the
            // power-up is spent.
            return LevelController &&
                   LevelController->CreateBlocksInRandomPos(BlockType::FullLaser, 3, BoardGrid::FirstRow,
                                                            BoardGrid::LastPlayRow, BoardGrid::FirstColumn,
                                                            BoardGrid::LastColumn);
    }
    // A value outside the cases above counts as unused, so nothing is taken from the stock.
    return false;
}

std::shared_ptr<PausePopupArgs> GamePlaySceneController::GetDataForPause() const {
    // The callbacks capture this copy rather than the controller, so they do not depend on its
    // lifetime, and they test the widget each time they run.
    engine::ObjectRef<omnara::OmnaraTopSideWidget> widget = OmnaraTopSideWidget;
    // Level, play time and fail count are read now and not updated later, so each pause needs a
    // fresh call.
    return std::make_shared<PausePopupArgs>(
        _currentLevel, PlayTimeSeconds(), LevelEndFlow ? LevelEndFlow->ConsecutiveFailAmountInLevel() : 0,
        [widget] {
            if (widget) {
                widget->Open();
            }
        },
        [widget] {
            if (widget) {
                widget->Close();
            }
        });
}

}  // namespace quendle
