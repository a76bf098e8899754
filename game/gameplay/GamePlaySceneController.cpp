#include "game/gameplay/GamePlaySceneController.h"

#include <functional>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/routine/Waits.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/WorldText.h"
#include "game/board/BallController.h"
#include "game/board/GameplayPoolController.h"
#include "game/board/LevelRecords.h"
#include "game/core/AudioController.h"
#include "game/core/ControllerManager.h"
#include "game/gameplay/GameplaySceneNames.h"
#include "game/gameplay/OmnaraTopSideWidget.h"
#include "plugins/VeltoActionExtension.h"

namespace quendle {
namespace {

using velto::VeltoActionExtension;

// A peer this build does not have yet: its part of the flow is left out, and said so once.
void Skipped(const char* what) {
    static std::set<std::string, std::less<>> said;
    if (said.insert(what).second) {
        engine::Log::Info(std::string("GameplayScene: ") + what +
                          " is skipped: its controller is not in this build");
    }
}

}  // namespace

int GamePlaySceneController::BigBallCountOf(int ballPower) {
    return static_cast<int>(static_cast<double>(ballPower) / 100.0);
}

int GamePlaySceneController::SmallBallCountOf(int ballPower) {
    return ballPower % 100;
}

void GamePlaySceneController::Awake() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _audioController = locator->AudioController;
    }
    engine::Time::SetTimeScale(1.0);
}

void GamePlaySceneController::Start() {
    SceneStart();
}

void GamePlaySceneController::OnDestroy() {
    for (auto& [ball, token] : _returnTokens) {
        if (ball) {
            ball->OnBallReturned.Remove(token);
        }
    }
    _returnTokens.clear();
}

int GamePlaySceneController::PlayTimeSeconds() const {
    return static_cast<int>(engine::Time::UnscaledTime() - _levelStartTime);
}

void GamePlaySceneController::SceneStart() {
    IsLevelStarted = false;
    GameplayPoolController::ActiveLaserCount = 0;
    _levelStartTime = engine::Time::UnscaledTime();
    if (EditorLevel != 0) {
        if (!LoadCampaignLevel(EditorLevel)) {
            LeaveToMenu();
        }
        return;
    }
    // The profile decides between a campaign level and the endless mode; until it exists the
    // first campaign level is played.
    Skipped("the profile (level, try count, highest level)");
    const int level = 1;
    if (!LoadCampaignLevel(level)) {
        // A level that cannot be played is not started, so it costs no life.
        LeaveToMenu();
        return;
    }
    Skipped("taking a life");
    Skipped("the level-start event");
    if (OmnaraTopSideWidget) {
        OmnaraTopSideWidget->Close();
    }
    Skipped("the banner");
}

bool GamePlaySceneController::LoadCampaignLevel(int level) {
    const auto record = LevelRecords::LoadForPlay(level);
    if (!record) {
        return false;
    }
    _currentLevel = level;
    _totalBallPower = level;
    Skipped("building the brick field");
    InitBalls();
    IsLevelStarted = true;
    return true;
}

void GamePlaySceneController::LeaveToMenu() {
    engine::Log::Warning("GameplayScene: level not playable, back to " + std::string(MenuSceneName));
    if (engine::SceneManager* scenes = engine::SceneManager::Current()) {
        scenes->LoadScene(MenuSceneName);
    }
}

void GamePlaySceneController::ReloadScene() {
    if (engine::SceneManager* scenes = engine::SceneManager::Current()) {
        scenes->LoadScene(GameplaySceneName);
    }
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

// ---- The ball set ---------------------------------------------------------------------------

void GamePlaySceneController::CreateBallSet(std::vector<engine::ObjectRef<BallController>>& into,
                                            int ballPower, engine::Vector2 position) {
    engine::Transform* parent = BallParent ? &BallParent->GetTransform() : nullptr;
    const auto create = [&](const std::string& prefab, int count) {
        for (int index = 0; index < count; ++index) {
            engine::GameObject* object = GetWorld().Instantiate(prefab, parent, position);
            BallController* ball = object != nullptr ? object->GetComponent<BallController>() : nullptr;
            if (ball == nullptr) {
                engine::Log::Error("GameplayScene: the ball template \"" + prefab + "\" builds no ball");
                return;
            }
            ball->SetRendererEnabled(false);
            into.emplace_back(ball);
        }
    };
    create(BigBallPrefab, BigBallCountOf(ballPower));
    create(SmallBallPrefab, SmallBallCountOf(ballPower));
}

void GamePlaySceneController::InitBalls() {
    _leaderBallPosition = {0.0f, BallController::BottomY};
    CreateBallSet(_ballControllers, _totalBallPower, _leaderBallPosition);
    _ballCount = static_cast<int>(_ballControllers.size());
    if (!_ballControllers.empty()) {
        _leaderBallPosition = _ballControllers.front()->GetTransform().Position().XY();
        _ballControllers.front()->SetRendererEnabled(true);
    }
    if (ShootingBallCountText) {
        ShootingBallCountText->GetGameObject().SetActive(true);
        ShootingBallCountText->GetTransform().SetPosition(GetBallCountTextPos());
    }
    UpdateBallCountTexts();
}

engine::Vector3 GamePlaySceneController::GetLeaderBallPosition() const {
    return {_leaderBallPosition.x, _leaderBallPosition.y, 0.0f};
}

engine::Vector3 GamePlaySceneController::GetBallCountTextPos() const {
    return {_leaderBallPosition.x, _leaderBallPosition.y + CountTextOffsetY, 0.0f};
}

void GamePlaySceneController::UpdateBallCountTexts() {
    if (ShootingBallCountText) {
        ShootingBallCountText->SetText("x" +
                                       std::to_string(_totalBallPower + _extraBallPower - _shootedBallPower));
    }
    if (ReturningBallCountText) {
        ReturningBallCountText->SetText("x" + std::to_string(_returnedBallPower));
    }
}

void GamePlaySceneController::UpdateTimeScale(float scale) {
    engine::Time::SetTimeScale(scale);
    VeltoActionExtension::SafeInvoke(OnTimeScaleUpdated, scale);
}

// ---- A volley -------------------------------------------------------------------------------

void GamePlaySceneController::StartBallShooting(engine::Vector2 direction) {
    IsShooting = true;
    if (_glidingBallCount > 0) {
        // Balls of the last volley are still on their way to the leader; counting them into this
        // one would end it early. The shot leaves once they are all there.
        _heldShot = direction;
        return;
    }
    VeltoActionExtension::SafeInvoke(OnShootingStart);
    _returnedBallCount = 0;
    _returnedBallPower = 0;
    _shootedBallCount = 0;
    _shootedBallPower = 0;
    _collectClicked = false;
    _ballShootingCoroutine = StartRoutine(BallShootingEnumerator(direction));
}

void GamePlaySceneController::Launch(BallController& ball, engine::Vector2 direction) {
    ball.SetRendererEnabled(true);
    ball.StartMovement(direction);
    _returnTokens.emplace_back(
        engine::ObjectRef<BallController>(ball),
        ball.OnBallReturned.Add([this](BallController& back) { OnBallReturned(back); }));
    _shootedBallPower += ball.BallPower;
    ++_shootedBallCount;
    UpdateBallCountTexts();
}

engine::Routine GamePlaySceneController::BallShootingEnumerator(engine::Vector2 direction) {
    _timeScaleCoroutine = StartRoutine(TimeScaleEnumerator());
    for (int index = 0; index < _ballCount; ++index) {
        if (index < static_cast<int>(_ballControllers.size()) && _ballControllers[index]) {
            Launch(*_ballControllers[index], direction);
        }
        for (int step = 0; step < LaunchSpacingSteps; ++step) {
            co_await engine::WaitForFixedUpdate();
        }
        if (_extraBallCount >= 1) {
            if (index < static_cast<int>(_extraBallControllers.size()) && _extraBallControllers[index]) {
                Launch(*_extraBallControllers[index], direction);
            }
            for (int step = 0; step < LaunchSpacingSteps; ++step) {
                co_await engine::WaitForFixedUpdate();
            }
        }
    }
    if (ShootingBallCountText) {
        ShootingBallCountText->GetGameObject().SetActive(false);
    }
}

engine::Routine GamePlaySceneController::TimeScaleEnumerator() {
    co_await engine::WaitForSeconds(FirstSpeedUpSeconds);
    UpdateTimeScale(2.0f);
    co_await engine::WaitForSeconds(SecondSpeedUpSeconds);
    UpdateTimeScale(4.0f);
}

void GamePlaySceneController::OnBallReturned(BallController& ball) {
    for (auto it = _returnTokens.begin(); it != _returnTokens.end(); ++it) {
        if (it->first.Get() == &ball) {
            ball.OnBallReturned.Remove(it->second);
            _returnTokens.erase(it);
            break;
        }
    }
    _returnedBallPower += ball.BallPower;
    UpdateBallCountTexts();
    if (_returnedBallPower == ball.BallPower) {
        ++_returnedBallCount;
        _leaderBallPosition = ball.GetTransform().Position().XY();
        if (ReturningBallCountText) {
            ReturningBallCountText->GetTransform().SetPosition(GetBallCountTextPos());
            ReturningBallCountText->GetGameObject().SetActive(true);
        }
        if (_returnedBallCount == _shootedBallCount) {
            VeltoActionExtension::SafeInvoke(OnAllBallsReturned);
        }
    } else {
        GlideToLeader(ball, false);
    }
    const bool allBack = _returnedBallPower == _totalBallPower + _extraBallPower;
    const bool recalledBack = _collectClicked && _returnedBallPower == _shootedBallPower;
    if (allBack || recalledBack) {
        EndVolley();
    }
}

void GamePlaySceneController::GlideToLeader(BallController& ball, bool recalled) {
    ++_glidingBallCount;
    engine::ObjectRef<BallController> handle(ball);
    engine::Tweener& glide = engine::Tweens::Move(ball.GetTransform(), GetLeaderBallPosition(), GlideSeconds);
    glide.SetEase(recalled ? engine::Ease::InQuad : engine::Ease::OutQuad);
    glide.SetLink(*this);
    glide.OnComplete([this, handle, recalled] {
        --_glidingBallCount;
        if (BallController* arrived = handle.Get()) {
            if (recalled) {
                arrived->SetSimulated(true);
                arrived->BottomCollided();
            } else {
                CountReturned(*arrived);
            }
        }
        if (_glidingBallCount == 0 && _heldShot) {
            const engine::Vector2 direction = *_heldShot;
            _heldShot.reset();
            StartBallShooting(direction);
        }
    });
}

void GamePlaySceneController::CountReturned(BallController& ball) {
    ++_returnedBallCount;
    if (ball.BallPower == SmallBallPower) {
        ball.SetRendererEnabled(false);
    }
    if (_returnedBallCount == _shootedBallCount) {
        VeltoActionExtension::SafeInvoke(OnAllBallsReturned);
    }
}

void GamePlaySceneController::EndVolley() {
    if (_timeScaleCoroutine.IsValid()) {
        StopRoutine(_timeScaleCoroutine);
        _timeScaleCoroutine = {};
    }
    _shootedBallPower = 0;
    UpdateTimeScale(1.0f);
    if (ShootingBallCountText) {
        ShootingBallCountText->GetGameObject().SetActive(true);
        ShootingBallCountText->GetTransform().SetPosition(GetBallCountTextPos());
    }
    if (ReturningBallCountText) {
        ReturningBallCountText->GetGameObject().SetActive(false);
    }
    UpdateBallCountTexts();
    // The field's step after a volley that did not finish the level leads to StopBallShooting.
    Skipped("the field's step after the volley");
    StopBallShooting();
}

void GamePlaySceneController::StopBallShooting() {
    IsShooting = false;
    VeltoActionExtension::SafeInvoke(OnShootingFinish);
}

void GamePlaySceneController::CollectBalls() {
    UpdateTimeScale(1.0f);
    _collectClicked = true;
    if (_ballShootingCoroutine.IsValid()) {
        StopRoutine(_ballShootingCoroutine);
        _ballShootingCoroutine = {};
    }
    if (_timeScaleCoroutine.IsValid()) {
        StopRoutine(_timeScaleCoroutine);
        _timeScaleCoroutine = {};
    }
    if (_returnedBallPower > 0 && ShootingBallCountText) {
        ShootingBallCountText->GetGameObject().SetActive(false);
    }
    const auto recall = [this](std::vector<engine::ObjectRef<BallController>>& set) {
        for (const engine::ObjectRef<BallController>& handle : set) {
            BallController* ball = handle.Get();
            if (ball == nullptr) {
                continue;
            }
            if (ball->IsMoving()) {
                ball->SetSimulated(false);
                GlideToLeader(*ball, true);
            } else {
                ball->GetTransform().SetPosition(GetLeaderBallPosition());
            }
        }
    };
    recall(_ballControllers);
    recall(_extraBallControllers);
}

void GamePlaySceneController::DoubleBalls() {
    _revertToken = OnAllBallsReturned.Add([this] { RevertDoubleBalls(); });
    _extraBallPower = _totalBallPower;
    const std::size_t before = _extraBallControllers.size();
    CreateBallSet(_extraBallControllers, _totalBallPower, _leaderBallPosition);
    _extraBallCount += static_cast<int>(_extraBallControllers.size() - before);
    UpdateBallCountTexts();
}

void GamePlaySceneController::RevertDoubleBalls() {
    OnAllBallsReturned.Remove(_revertToken);
    _revertToken = {};
    _extraBallPower = 0;
    _extraBallCount = 0;
    if (!_ballControllers.empty() && _ballControllers.front()) {
        _ballControllers.front()->SetRendererEnabled(true);
    }
    for (auto it = _extraBallControllers.rbegin(); it != _extraBallControllers.rend(); ++it) {
        if (BallController* ball = it->Get()) {
            GetWorld().Destroy(ball->GetGameObject());
        }
    }
    _extraBallControllers.clear();
    UpdateBallCountTexts();
}

// ---- The ends of a level --------------------------------------------------------------------

void GamePlaySceneController::OnLevelCompleted() {
    if (_isGamePaused) {
        return;
    }
    IsGameEnd = true;
    if (EditorLevel != 0) {
        ReloadScene();
        return;
    }
    Skipped("giving back the life, the try count and the profile's next level");
    if (!IsShooting) {
        FinishLevel();
    } else {
        _finishToken = OnShootingFinish.Add([this] { FinishLevel(); });
    }
}

void GamePlaySceneController::FinishLevel() {
    if (_finishToken.IsValid()) {
        OnShootingFinish.Remove(_finishToken);
        _finishToken = {};
    }
    StartRoutine(FinishLevelEnumerator());
}

engine::Routine GamePlaySceneController::FinishLevelEnumerator() {
    Skipped("waiting for the collected bricks' flights");
    if (_audioController) {
        _audioController->PlayWin();
    }
    Skipped("the level-end event");
    ShowResultPopup();
    co_return;
}

void GamePlaySceneController::ShowResultPopup() {
    const bool rated = engine::Preferences::Current().GetInt("IsGameRated", 0) != 0;
    _lastResultChoice = LevelResultChoice::For(_currentLevel, rated, 0);
    Skipped("the result popup");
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
    StartRoutine([](GamePlaySceneController& self) -> engine::Routine {
        co_await engine::WaitForSeconds(FailPopupDelaySeconds);
        Skipped("the no-moves popup");
        Skipped("the level-end event");
        if (self._audioController) {
            self._audioController->PlayFail();
        }
    }(*this));
}

void GamePlaySceneController::OnInfiniteLevelEnd(int score, float time) {
    (void)score;
    (void)time;
    if (_isGamePaused) {
        return;
    }
    IsGameEnd = true;
    ++_consecutiveFailAmountInLevel;
    Skipped("the endless best score and its popups");
    if (_audioController) {
        _audioController->PlayFail();
    }
}

}  // namespace quendle
