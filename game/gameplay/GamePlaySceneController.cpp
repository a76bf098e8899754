#include "game/gameplay/GamePlaySceneController.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/routine/Waits.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/board/BlockType.h"
#include "game/board/BoardGrid.h"
#include "game/board/GameplayPoolController.h"
#include "game/board/LevelRecords.h"
#include "game/core/AudioController.h"
#include "game/core/ControllerManager.h"
#include "game/core/PendingCalls.h"
#include "game/core/SceneNames.h"
#include "game/field/BrickController.h"
#include "game/field/LevelController.h"
#include "game/gameplay/BallVolley.h"
#include "game/gameplay/GameplayBrickBarUI.h"
#include "game/gameplay/GameplayProgressBar.h"
#include "game/gameplay/InfinityHighScoreTopPanel.h"
#include "game/gameplay/OmnaraTopSideWidget.h"
#include "game/meta/GameConstants.h"
#include "game/meta/LaserRushTiers.h"
#include "game/meta/PowerUpTypes.h"
#include "game/meta/lives/LifeController.h"
#include "game/meta/popups/BrickPopupArgs.h"
#include "game/meta/popups/InfinityLevelEndPopupArgs.h"
#include "game/meta/popups/LaserRushLevelEndPopupArgs.h"
#include "game/meta/popups/LevelEndPopupType.h"
#include "game/meta/popups/LevelResultPopupArgs.h"
#include "game/meta/popups/NoMovesPopupArgs.h"
#include "game/meta/popups/PausePopupArgs.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/popups/RateUsPopupArgs.h"
#include "game/meta/profile/SessionDataController.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/scenes/SceneLoadingController.h"

namespace quendle {
namespace {

constexpr std::string_view Caller = "GameplayScene";

}  // namespace

int GamePlaySceneController::NextDifficultyTier(int tier, int lostCount) {
    return lostCount > 0 ? std::max(0, (tier + 1) / 2) : tier + 1;
}

void GamePlaySceneController::Awake() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _audioController = locator->AudioController;
        _popupController = locator->PopupController;
        _sceneLoadingController = locator->SceneLoadingController;
        _userController = locator->UserController;
        _lifeController = locator->LifeController;
        _sessionDataController = locator->SessionDataController;
    }
    // Decided once: winning level 1200 moves the profile on to the endless mode while this scene
    // still plays the campaign level.
    const UserController* user = _userController.Get();
    _playsEndless = EditorLevel == 0 && user != nullptr && user->IsUserCompleteAllLevels();
    engine::Time::SetTimeScale(1.0);
}

void GamePlaySceneController::Start() {
    SceneStart();
}

void GamePlaySceneController::OnDestroy() {
    _fieldConnections.clear();
}

int GamePlaySceneController::PlayTimeSeconds() const {
    return static_cast<int>(engine::Time::UnscaledTime() - _levelStartTime);
}

void GamePlaySceneController::SceneStart() {
    IsLevelStarted = false;
    GameplayPoolController::ActiveLaserCount = 0;
    if (_sessionDataController) {
        _sessionDataController->SetGamePlayAmount(_sessionDataController->GamePlayAmount() + 1);
    } else {
        SkipPendingCall(Caller, "the session's play counter");
    }
    _levelStartTime = engine::Time::UnscaledTime();
    UserController* user = _userController.Get();
    if (EditorLevel != 0) {
        // The designer's play-test: no life, no profile; the rest of the start as for any level.
        if (!LoadCampaignLevel(EditorLevel)) {
            LeaveToMenu(EditorLevel);
            return;
        }
    } else if (PlaysEndless()) {
        TakeLife();
        user->SetLastLevelTryCount(user->GetLastLevelTryCount() + 1);
        LoadInfinityLevel();
    } else {
        if (user == nullptr) {
            // Without a profile the first campaign level is played.
            SkipPendingCall(Caller, "the profile (level, try count, highest level)");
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
            if (user->GetMaxPlayedLevel() < level) {
                user->SetMaxPlayedLevel(level);
            }
        }
        SkipPendingCall(Caller, "the level-start event");
    }
    SkipPendingCall(Caller, "the power-up stock");
    if (OmnaraTopSideWidget) {
        OmnaraTopSideWidget->Close();
    }
    SkipPendingCall(Caller, "the banner");
}

void GamePlaySceneController::TakeLife() {
    if (_lifeController) {
        _lifeController->LooseLife(1);
    } else {
        SkipPendingCall(Caller, "taking a life");
    }
}

bool GamePlaySceneController::LoadCampaignLevel(int level) {
    const auto record = LevelRecords::LoadForPlay(level);
    if (!record) {
        return false;
    }
    _currentLevel = level;
    if (LevelController) {
        LevelController->Init(*record);
        SubscribeToField(true);
    }
    if (BallVolley) {
        BallVolley->InitBalls(level);
    }
    if (GameplayProgressBar && LevelController) {
        GameplayProgressBar->Init(*LevelController);
    }
    // The laser rush is never available here, so the level starts at once.
    IsLevelStarted = true;
    return true;
}

void GamePlaySceneController::LoadInfinityLevel() {
    _isInfiniteLevel = true;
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

void GamePlaySceneController::SubscribeToField(bool campaign) {
    ::quendle::LevelController& field = *LevelController;
    _fieldConnections.push_back(field.OnStepCompleted.Connect([this] { OnStepCompleted(); }));
    _fieldConnections.push_back(
        field.OnWarningStateUpdated.Connect([this](bool on) { OnWarningStateUpdated(on); }));
    if (campaign) {
        _fieldConnections.push_back(field.OnLevelCompleted.Connect([this] { OnLevelCompleted(); }));
        _fieldConnections.push_back(field.OnLevelFailed.Connect([this] { OnLevelFailed(); }));
    } else {
        _fieldConnections.push_back(field.OnInfiniteLevelEnd.Connect(
            [this](int score, int time) { OnInfiniteLevelEnd(score, time); }));
    }
}

void GamePlaySceneController::LeaveToMenu(int level) {
    engine::Log::Warning("GameplayScene: level not playable, back to " + std::string(MenuSceneName));
    LeftUnplayableLevel = level;
    OpenScene(MenuSceneName);
}

void GamePlaySceneController::ReloadScene() {
    if (engine::SceneManager* scenes = engine::SceneManager::Current()) {
        scenes->LoadScene(GameplaySceneName);
    }
}

void GamePlaySceneController::OpenScene(std::string_view sceneName) {
    if (_sceneLoadingController) {
        _sceneLoadingController->OpenScene(std::string(sceneName));
        return;
    }
    SkipPendingCall(Caller, "the scene loader (scenes change through the engine)");
    engine::Time::SetTimeScale(1.0);
    if (engine::SceneManager* scenes = engine::SceneManager::Current()) {
        scenes->LoadScene(sceneName);
    }
}

bool GamePlaySceneController::HasPopup(std::string PopupController::*kind) const {
    const PopupController* popups = _popupController.Get();
    return popups != nullptr && GetWorld().Templates().Contains((*popups).*kind);
}

engine::Routine GamePlaySceneController::MoveOnWithoutPopup(std::string sceneName, std::string why) {
    SkipPendingCall(Caller, why);
    co_await engine::WaitForSecondsRealtime(NoPopupMoveOnSeconds);
    OpenScene(sceneName);
}

void GamePlaySceneController::SetIsGamePaused(bool paused) {
    if (paused == _isGamePaused) {
        return;
    }
    _isGamePaused = paused;
    if (paused) {
        _previousTimeScale = static_cast<float>(engine::Time::TimeScale());
        engine::Time::SetTimeScale(0.0);
    } else {
        engine::Time::SetTimeScale(_previousTimeScale);
    }
}

// ---- The field's events ---------------------------------------------------------------------

void GamePlaySceneController::OnStepCompleted() {
    if (LevelController) {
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
        WarningAnimator->Play("Warning");
    } else {
        WarningAnimator->CrossFade("Default", WarningFadeSeconds);
    }
}

void GamePlaySceneController::OnLevelCompleted() {
    if (_isGamePaused) {
        return;
    }
    IsGameEnd = true;
    if (EditorLevel != 0) {
        ReloadScene();
        return;
    }
    StoreWin();
    if (!BallVolley || !BallVolley->IsShooting) {
        FinishLevel();
    } else {
        _finishToken = BallVolley->OnShootingFinish.Add([this] { FinishLevel(); });
    }
}

void GamePlaySceneController::StoreWin() {
    if (_lifeController) {
        _lifeController->EarnLife(1);
    } else {
        SkipPendingCall(Caller, "giving the life back");
    }
    UserController* user = _userController.Get();
    if (user == nullptr) {
        SkipPendingCall(Caller, "storing the won level in the profile");
        return;
    }
    user->SetLastLevelTryCount(0);
    if (_currentLevel > GameConstants::MAX_LEVEL) {
        return;
    }
    user->SetUserLevel(_currentLevel + 1);
    if (user->GetSubscriptionPopupABStatus() == 2) {
        user->SetUserDifficultyTier(
            NextDifficultyTier(user->GetUserDifficultyTier(), user->GetLastLevelLostCount()));
        user->SetLastLevelLostCount(0);
    }
}

void GamePlaySceneController::FinishLevel() {
    if (_finishToken.IsValid() && BallVolley) {
        BallVolley->OnShootingFinish.Remove(_finishToken);
        _finishToken = {};
    }
    StartRoutine(FinishLevelEnumerator());
}

engine::Routine GamePlaySceneController::FinishLevelEnumerator() {
    // The routine ends with this component, so the condition may read its fields.
    co_await engine::WaitUntil(
        [this] { return !GameplayBrickBarUI || GameplayBrickBarUI->GetCollectingBrickAmount() <= 0; });
    if (_audioController) {
        _audioController->PlayWin();
    }
    SkipPendingCall(Caller, "the level-end event");
    ShowResultPopup();
    if (_currentLevel == 20) {
        SkipPendingCall(Caller, "the tutorial-complete event");
    }
}

void GamePlaySceneController::ShowResultPopup() {
    const bool rated = engine::Preferences::Current().GetInt("IsGameRated", 0) != 0;
    const int brickGroup = _userController ? _userController->GetBrickPopupABStatus() : 0;
    const LevelResultChoice choice = LevelResultChoice::For(_currentLevel, rated, brickGroup);
    _lastResultChoice = choice;
    const int level = _currentLevel;
    // Where the success popup's next button leads: the menu at every twentieth level or while a
    // quest chest waits there.
    const bool chestWaits = _sessionDataController && _sessionDataController->ShouldReturnMainMenuForChest();
    const std::string next{(level + 1) % 20 == 0 || chestWaits ? MenuSceneName : GameplaySceneName};
    const auto brickFirst = [this, choice](std::function<void()> then) {
        if (choice.brickClaimFirst) {
            ShowBrickPopup(std::move(then));
        } else {
            then();
        }
    };
    switch (choice.popup) {
        case LevelResultPopup::LevelComing:
            if (!HasPopup(&PopupController::NewLevelsComingSoonPopup)) {
                StartRoutine(
                    MoveOnWithoutPopup(std::string(GameplaySceneName), "the new-levels-coming-soon popup"));
                return;
            }
            brickFirst([this] {
                _popupController->ShowNewLevelsComingSoonPopup(
                    std::make_shared<LevelResultPopupArgs>(0, LevelEndPopupType::LevelComing));
            });
            return;
        case LevelResultPopup::RateUs:
            if (HasPopup(&PopupController::RateUsPopup)) {
                _popupController->ShowRateUsPopup(std::make_shared<RateUsPopupArgs>(
                    true, nullptr, nullptr, nullptr, nullptr,
                    [this, brickFirst] { brickFirst([this] { OpenScene(GameplaySceneName); }); }));
                return;
            }
            break;
        case LevelResultPopup::LevelSuccess:
            break;
    }
    if (!HasPopup(&PopupController::LevelSuccessPopup)) {
        StartRoutine(MoveOnWithoutPopup(next, "the level-success popup"));
        return;
    }
    brickFirst([this, level] {
        _popupController->ShowLevelSuccessPopup(
            std::make_shared<LevelResultPopupArgs>(level, LevelEndPopupType::LevelSuccess));
    });
}

void GamePlaySceneController::ShowBrickPopup(std::function<void()> onClose) {
    if (!HasPopup(&PopupController::BrickPopup) || !LevelController) {
        SkipPendingCall(Caller, "the brick-claim popup");
        onClose();
        return;
    }
    const int bricks = LevelController->GetExplodeBrickCount();
    engine::ObjectRef<::quendle::LevelController> field = LevelController;
    engine::ObjectRef<::quendle::GameplayBrickBarUI> bar = GameplayBrickBarUI;
    auto args = std::make_shared<BrickPopupArgs>(bricks, nullptr, [field, bar, bricks] {
        if (field) {
            field->SetExplodeBrickCount(bricks * GameConstants::TOKEN_BRICK_CLAIM_MULTIPLIER);
        }
        if (bar) {
            bar->SetBrickAmountText(bricks * GameConstants::TOKEN_BRICK_CLAIM_MULTIPLIER);
        }
    });
    args->OnPopupClose = std::move(onClose);
    _popupController->ShowBrickPopup(std::move(args));
}

void GamePlaySceneController::OnLevelFailed() {
    if (_isGamePaused) {
        return;
    }
    IsGameEnd = true;
    ++_consecutiveFailAmountInLevel;
    if (EditorLevel != 0) {
        ReloadScene();
        return;
    }
    if (UserController* user = _userController.Get();
        user != nullptr && user->GetSubscriptionPopupABStatus() == 2) {
        user->SetLastLevelLostCount(user->GetLastLevelLostCount() + 1);
    }
    const auto onContinue = [this] {
        if (LevelController) {
            LevelController->UserGetMoves([this] {
                if (BallVolley) {
                    BallVolley->IsShooting = false;
                }
                IsGameEnd = false;
            });
        }
    };
    StartRoutine([](GamePlaySceneController& self, std::function<void()> resume) -> engine::Routine {
        co_await engine::WaitForSeconds(FailPopupDelaySeconds);
        self.ShowNoMovesPopup(resume, [&self, resume] { self.GiveUpLevelFailed(resume); });
        SkipPendingCall(Caller, "the level-end event");
        if (self._audioController) {
            self._audioController->PlayFail();
        }
    }(*this, onContinue));
}

void GamePlaySceneController::ShowNoMovesPopup(std::function<void()> onContinue,
                                               std::function<void()> onGiveUp) {
    if (!HasPopup(&PopupController::RewardedPopup)) {
        SkipPendingCall(Caller, "the no-moves offer");
        onGiveUp();
        return;
    }
    _popupController->ShowNoMovesPopup(std::make_shared<NoMovesPopupArgs>(
        std::move(onContinue), std::move(onGiveUp), _consecutiveFailAmountInLevel));
}

void GamePlaySceneController::GiveUpLevelFailed(std::function<void()> onContinue) {
    // The laser rush of the attempt gets its own continue offer first; it is never on here.
    const bool laserRush =
        _sessionDataController && _sessionDataController->CurrentLaserRushTier() != LaserRushTiers::NoLaser;
    if (!laserRush || !HasPopup(&PopupController::LaserRushLevelEndPopup)) {
        DeclineLevelFailed();
        return;
    }
    engine::ObjectRef<GamePlaySceneController> self(*this);
    _popupController->CloseActivePopup(false, [self, onContinue = std::move(onContinue)] {
        if (self && self->_popupController) {
            self->_popupController->ShowLaserRushLevelEndPopup(
                std::make_shared<LaserRushLevelEndPopupArgs>(onContinue, [self] {
                    if (self) {
                        self->DeclineLevelFailed();
                    }
                }));
        }
    });
}

std::string GamePlaySceneController::ReplayScene() const {
    // As a result popup's replay does: the level again while a life is left, else the menu.
    const bool livesLeft = !_lifeController || !_lifeController->IsLifeEmpty();
    return std::string(livesLeft ? GameplaySceneName : MenuSceneName);
}

void GamePlaySceneController::DeclineLevelFailed() {
    if (!HasPopup(&PopupController::LevelFailedPopup)) {
        StartRoutine(MoveOnWithoutPopup(ReplayScene(), "the level-failed popup"));
        return;
    }
    engine::ObjectRef<PopupController> popups = _popupController;
    _popupController->CloseActivePopup(false, [popups] {
        if (popups) {
            popups->ShowLevelFailedPopup(
                std::make_shared<LevelResultPopupArgs>(0, LevelEndPopupType::LevelFail));
        }
    });
}

void GamePlaySceneController::OnInfiniteLevelEnd(int score, int time) {
    (void)time;
    if (_isGamePaused) {
        return;
    }
    IsGameEnd = true;
    ++_consecutiveFailAmountInLevel;
    if (UserController* user = _userController.Get(); user != nullptr && score > user->GetUserHighScore()) {
        user->SetUserHighScore(score);
    }
    if (_isInfiniteReviveUsed) {
        ShowInfinityLevelEndPopup(score);
    } else {
        ShowNoMovesPopup(
            [this] {
                if (LevelController) {
                    LevelController->UserGetMoves([this] {
                        _isInfiniteReviveUsed = true;
                        IsGameEnd = false;
                        if (BallVolley) {
                            BallVolley->IsShooting = false;
                        }
                    });
                }
            },
            [this, score] {
                engine::ObjectRef<GamePlaySceneController> self(*this);
                if (_popupController) {
                    _popupController->CloseActivePopup(false, [self, score] {
                        if (self) {
                            self->ShowInfinityLevelEndPopup(score);
                        }
                    });
                } else {
                    ShowInfinityLevelEndPopup(score);
                }
            });
    }
    if (_audioController) {
        _audioController->PlayFail();
    }
}

void GamePlaySceneController::ShowInfinityLevelEndPopup(int score) {
    if (!HasPopup(&PopupController::InfinityLevelEndPopup)) {
        StartRoutine(MoveOnWithoutPopup(ReplayScene(), "the endless end popup"));
        return;
    }
    _popupController->ShowInfinityLevelEndPopup(std::make_shared<InfinityLevelEndPopupArgs>(score));
}

// ---- Power-ups and pause ----------------------------------------------------------------------

bool GamePlaySceneController::PowerUpPrepared(PowerUpTypes type) {
    switch (type) {
        case PowerUpTypes::Thunder: {
            if (!LevelController) {
                return false;
            }
            const std::vector<BrickController*> visible = LevelController->GetVisibleBrickControllers();
            for (BrickController* brick : visible) {
                brick->HalveHealth();
            }
            return !visible.empty();
        }
        case PowerUpTypes::DoubleBalls:
            if (!BallVolley) {
                return false;
            }
            BallVolley->DoubleBalls();
            return true;
        case PowerUpTypes::RandomLaser:
            return LevelController &&
                   LevelController->CreateBlocksInRandomPos(BlockType::FullLaser, 3, BoardGrid::FirstRow,
                                                            BoardGrid::LastPlayRow, BoardGrid::FirstColumn,
                                                            BoardGrid::LastColumn);
    }
    return false;
}

std::shared_ptr<PausePopupArgs> GamePlaySceneController::GetDataForPause() const {
    engine::ObjectRef<::quendle::OmnaraTopSideWidget> widget = OmnaraTopSideWidget;
    return std::make_shared<PausePopupArgs>(
        _currentLevel, PlayTimeSeconds(), _consecutiveFailAmountInLevel,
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
