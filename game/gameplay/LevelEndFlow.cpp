/*
 * Carries a level from its last moment to the next scene or back into play. Each of the three
 * entry points ignores a paused game, raises IsGameEnd and then hands over to popups through
 * callbacks and routines. A win is stored at once, but its result waits for the running volley and
 * for the bricks still being collected. A fail goes through a chain of offers, where continuing
 * lowers IsGameEnd again and giving up leads to the next popup. HasPopup guards the popup calls,
 * and a missing template takes a path that still moves the game on.
 */
#include "game/gameplay/LevelEndFlow.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/routine/Waits.h"
#include "game/core/AudioController.h"
#include "game/core/ControllerManager.h"
#include "game/core/PendingCalls.h"
#include "game/core/SceneNames.h"
#include "game/field/LevelController.h"
#include "game/gameplay/BallVolley.h"
#include "game/gameplay/GamePlaySceneController.h"
#include "game/gameplay/GameplayBrickBarUI.h"
#include "game/meta/lives/LifeController.h"
#include "game/meta/popups/BrickPopupArgs.h"
#include "game/meta/popups/InfinityLevelEndPopupArgs.h"
#include "game/meta/popups/LaserRushLevelEndPopupArgs.h"
#include "game/meta/popups/LevelEndPopupType.h"
#include "game/meta/popups/LevelResultPopupArgs.h"
#include "game/meta/popups/NoMovesPopupArgs.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/popups/RateUsPopupArgs.h"
#include "game/meta/profile/SessionDataController.h"
#include "game/meta/profile/UserController.h"
#include "game/records/GameConstants.h"
#include "game/records/LaserRushTiers.h"
#include "game/store/AnalyticsController.h"

namespace quendle {
namespace {

constexpr std::string_view Caller = "GameplayScene";

}  // namespace

// Without a locator the references stay empty, which is why the steps below test them before use.
void LevelEndFlow::Awake() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _audioController = locator->AudioController;
        _popupController = locator->PopupController;
        _userController = locator->UserController;
        _lifeController = locator->LifeController;
        _sessionDataController = locator->SessionDataController;
        _analyticsController = locator->AnalyticsController;
    }
}

void LevelEndFlow::SendLevelEndEvent(bool success) {
    if (!_analyticsController) {
        SkipAbsentControllerCall(Caller, "the level-end event");
        return;
    }
    _analyticsController->SendLevelEndEvent(
        GamePlaySceneController->CurrentLevel(), GameConstants::LEVEL_VERSION, success,
        GamePlaySceneController->PlayTimeSeconds(), _consecutiveFailAmountInLevel > 0);
}

// Tier 5 becomes (5 + 1) / 2 = 3 after a loss and 6 without one. Tier 0 stays 0 after a loss, and
// the max keeps a negative tier from giving a negative result.
int LevelEndFlow::NextDifficultyTier(int tier, int lostCount) {
    return lostCount > 0 ? std::max(0, (tier + 1) / 2) : tier + 1;
}

// The argument is a pointer to the controller's string field that names the template. A true
// result also proves that the popup controller exists, so callers use it afterwards without a test
// of their own.
bool LevelEndFlow::HasPopup(std::string PopupController::*kind) const {
    const PopupController* popups = _popupController.Get();
    return popups != nullptr && GetWorld().Templates().Contains((*popups).*kind);
}

// The strings are taken by value because the routine outlives the call that starts it: they must
// live in its frame across the wait, where references to the caller's temporaries would dangle.
engine::Routine LevelEndFlow::MoveOnWithoutPopup(std::string sceneName, std::string why) {
    SkipPendingCall(Caller, why);
    co_await engine::WaitForSecondsRealtime(NoPopupMoveOnSeconds);
    GamePlaySceneController->OpenScene(sceneName);
}

void LevelEndFlow::OnLevelCompleted() {
    if (GamePlaySceneController->IsGamePaused()) {
        return;
    }
    // PlayerController::CanAim refuses while this is set, so no new aim can begin while the end is
    // being handled.
    GamePlaySceneController->IsGameEnd = true;
    // An editor level is only reloaded; the profile, the lives and the result popups are left
    // alone.
    if (::quendle::GamePlaySceneController::EditorLevel != 0) {
        GamePlaySceneController->ReloadScene();
        return;
    }
    // The win is stored before any waiting, so the progress does not depend on the volley or the
    // popups finishing.
    StoreWin();
    if (!BallVolley || !BallVolley->IsShooting) {
        FinishLevel();
    } else {
        // While balls are still in play the result waits for the end of the volley, and the token
        // is kept so that FinishLevel can take the handler off again.
        _finishToken = BallVolley->OnShootingFinish.Add([this] { FinishLevel(); });
    }
}

// The life and the profile are handled apart: an absent life controller does not stop the profile
// from being stored.
void LevelEndFlow::StoreWin() {
    if (_lifeController) {
        _lifeController->EarnLife(1);
    } else {
        SkipAbsentControllerCall(Caller, "giving the life back");
    }
    UserController* user = _userController.Get();
    if (user == nullptr) {
        SkipAbsentControllerCall(Caller, "storing the won level in the profile");
        return;
    }
    user->SetLastLevelTryCount(0);
    const int level = GamePlaySceneController->CurrentLevel();
    // Past MAX_LEVEL neither the level nor the tier changes. Winning MAX_LEVEL itself still stores
    // MAX_LEVEL + 1.
    if (level > GameConstants::MAX_LEVEL) {
        return;
    }
    user->SetUserLevel(level + 1);
    if (user->GetSubscriptionPopupABStatus() == 2) {
        // The lost count must be read before it is cleared below; cleared first, it would raise
        // the tier on every win.
        user->SetUserDifficultyTier(
            NextDifficultyTier(user->GetUserDifficultyTier(), user->GetLastLevelLostCount()));
        user->SetLastLevelLostCount(0);
    }
}

void LevelEndFlow::FinishLevel() {
    // Removing the handler keeps a later volley from finishing the level a second time. When the
    // level finished without waiting, the token is not valid and there is nothing to remove.
    if (_finishToken.IsValid() && BallVolley) {
        BallVolley->OnShootingFinish.Remove(_finishToken);
        _finishToken = {};
    }
    StartRoutine(FinishLevelEnumerator());
}

// Holds the result back until the bar has no more bricks on their way to it; without a bar the
// wait ends at once. The sound and the event come before the popup.
engine::Routine LevelEndFlow::FinishLevelEnumerator() {
    // The routine ends with this component, so the condition may read its fields.
    co_await engine::WaitUntil(
        [this] { return !GameplayBrickBarUI || GameplayBrickBarUI->GetCollectingBrickAmount() <= 0; });
    if (_audioController) {
        _audioController->PlayWin();
    }
    SendLevelEndEvent(true);
    ShowResultPopup();
    if (GamePlaySceneController->CurrentLevel() == 20) {
        if (_analyticsController) {
            _analyticsController->SendTutorialComplete();
        } else {
            SkipAbsentControllerCall(Caller, "the tutorial-complete event");
        }
    }
}

// Turns the choice into a popup or, without its template, into a move to the next scene. A missing
// rate-us popup falls back to the level-success popup, which has its own fallback.
void LevelEndFlow::ShowResultPopup() {
    const int level = GamePlaySceneController->CurrentLevel();
    const bool rated = engine::Preferences::Current().GetInt("IsGameRated", 0) != 0;
    const int brickGroup = _userController ? _userController->GetBrickPopupABStatus() : 0;
    const LevelResultChoice choice = LevelResultChoice::For(level, rated, brickGroup);
    _lastResultChoice = choice;
    // Where the success popup's next button leads: the menu at every twentieth level or while a
    // quest chest waits there.
    const bool chestWaits = _sessionDataController && _sessionDataController->ShouldReturnMainMenuForChest();
    // The test looks at the level after the won one: winning level 19 gives 20 % 20 == 0 and the
    // menu, winning level 20 gives 21 and the gameplay scene. The value is used here only when the
    // level-success popup is missing.
    const std::string next{(level + 1) % 20 == 0 || chestWaits ? MenuSceneName : GameplaySceneName};
    // The choice is captured by value because the rate-us callback below runs this helper after
    // the function has returned.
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
                // Here the brick claim comes after the popup instead of before it: the last
                // callback runs brickFirst, which then opens the gameplay scene.
                _popupController->ShowRateUsPopup(std::make_shared<RateUsPopupArgs>(
                    true, nullptr, nullptr, nullptr, nullptr, [this, brickFirst] {
                        brickFirst([this] { GamePlaySceneController->OpenScene(GameplaySceneName); });
                    }));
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

// The continuation is run on both paths: at once when the popup or the field is missing, otherwise
// as the popup's close callback. Dropping it would leave the player without a next step.
void LevelEndFlow::ShowBrickPopup(std::function<void()> onClose) {
    if (!HasPopup(&PopupController::BrickPopup) || !LevelController) {
        SkipPendingCall(Caller, "the brick-claim popup");
        onClose();
        return;
    }
    const int bricks = LevelController->GetExplodeBrickCount();
    // The claim callback holds references of its own and tests each one, so it does not need this
    // component to be alive.
    engine::ObjectRef<::quendle::LevelController> field = LevelController;
    engine::ObjectRef<::quendle::GameplayBrickBarUI> bar = GameplayBrickBarUI;
    auto args = std::make_shared<BrickPopupArgs>(bricks, nullptr, [field, bar, bricks] {
        if (field) {
            // The product is set, not added, from the count read when the popup was made, so field
            // and bar get the same number.
            field->SetExplodeBrickCount(bricks * GameConstants::TOKEN_BRICK_CLAIM_MULTIPLIER);
        }
        if (bar) {
            bar->SetBrickAmountText(bricks * GameConstants::TOKEN_BRICK_CLAIM_MULTIPLIER);
        }
    });
    args->OnPopupClose = std::move(onClose);
    _popupController->ShowBrickPopup(std::move(args));
}

void LevelEndFlow::OnLevelFailed() {
    if (GamePlaySceneController->IsGamePaused()) {
        return;
    }
    GamePlaySceneController->IsGameEnd = true;
    // Counted for editor levels too, as it comes before their early return. The no-moves offer and
    // the level-end event both read it.
    ++_consecutiveFailAmountInLevel;
    if (::quendle::GamePlaySceneController::EditorLevel != 0) {
        GamePlaySceneController->ReloadScene();
        return;
    }
    // In group 2 a loss is remembered in the profile until StoreWin uses it to lower the tier.
    if (UserController* user = _userController.Get();
        user != nullptr && user->GetSubscriptionPopupABStatus() == 2) {
        user->SetLastLevelLostCount(user->GetLastLevelLostCount() + 1);
    }
    // Play resumes only when UserGetMoves calls back. Until then IsGameEnd stays set and blocks
    // aiming; the shooting flag is cleared as well, because CanAim tests both.
    const auto onContinue = [this] {
        if (LevelController) {
            LevelController->UserGetMoves([this] {
                if (BallVolley) {
                    BallVolley->IsShooting = false;
                }
                GamePlaySceneController->IsGameEnd = false;
            });
        }
    };
    // The component and the callback are passed as parameters, not captured. Parameters are kept
    // in the coroutine's frame, while the captures of this temporary lambda would be gone after
    // the first wait.
    StartRoutine([](LevelEndFlow& self, std::function<void()> resume) -> engine::Routine {
        co_await engine::WaitForSeconds(FailPopupDelaySeconds);
        self.ShowNoMovesPopup(resume, [&self, resume] { self.GiveUpLevelFailed(resume); });
        self.SendLevelEndEvent(false);
        if (self._audioController) {
            self._audioController->PlayFail();
        }
    }(*this, onContinue));
}

// Without the rewarded template the offer counts as given up, and onGiveUp runs before this
// function returns.
void LevelEndFlow::ShowNoMovesPopup(std::function<void()> onContinue, std::function<void()> onGiveUp) {
    if (!HasPopup(&PopupController::RewardedPopup)) {
        SkipPendingCall(Caller, "the no-moves offer");
        onGiveUp();
        return;
    }
    _popupController->ShowNoMovesPopup(std::make_shared<NoMovesPopupArgs>(
        std::move(onContinue), std::move(onGiveUp), _consecutiveFailAmountInLevel));
}

// The same onContinue is handed on, so accepting the laser-rush offer resumes the level just as
// the no-moves offer does. Turning it down ends in DeclineLevelFailed.
void LevelEndFlow::GiveUpLevelFailed(std::function<void()> onContinue) {
    // The laser rush of the attempt gets its own continue offer first; it is never on here.
    const bool laserRush =
        _sessionDataController && _sessionDataController->CurrentLaserRushTier() != LaserRushTiers::NoLaser;
    if (!laserRush || !HasPopup(&PopupController::LaserRushLevelEndPopup)) {
        DeclineLevelFailed();
        return;
    }
    // The next popup is opened from the close callback, after this call has returned or within it,
    // so the callback tests that the component still exists.
    engine::ObjectRef<LevelEndFlow> self(*this);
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

// An absent life controller counts as having lives left.
std::string LevelEndFlow::ReplayScene() const {
    // As a result popup's replay does: the level again while a life is left, else the menu.
    const bool livesLeft = !_lifeController || !_lifeController->IsLifeEmpty();
    return std::string(livesLeft ? GameplaySceneName : MenuSceneName);
}

// Without the template the active popup is not closed first; the scene change is simply started.
void LevelEndFlow::DeclineLevelFailed() {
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

void LevelEndFlow::OnInfiniteLevelEnd(int score, int time) {
    (void)time;
    if (GamePlaySceneController->IsGamePaused()) {
        return;
    }
    GamePlaySceneController->IsGameEnd = true;
    ++_consecutiveFailAmountInLevel;
    // The best score is stored before any offer, so giving up cannot lose it. An equal score
    // writes nothing, and a revived run that ends higher is stored again.
    if (UserController* user = _userController.Get(); user != nullptr && score > user->GetUserHighScore()) {
        user->SetUserHighScore(score);
    }
    // One revive is granted per run of this component. The flag is set only once the moves have
    // been received, so an offer that was not taken up does not set it.
    if (_isInfiniteReviveUsed) {
        ShowInfinityLevelEndPopup(score);
    } else {
        ShowNoMovesPopup(
            [this] {
                if (LevelController) {
                    LevelController->UserGetMoves([this] {
                        _isInfiniteReviveUsed = true;
                        GamePlaySceneController->IsGameEnd = false;
                        if (BallVolley) {
                            BallVolley->IsShooting = false;
                        }
                    });
                }
            },
            [this, score] {
                engine::ObjectRef<LevelEndFlow> self(*this);
                // ShowNoMovesPopup may run this callback directly when there is no popup
                // controller, hence the branch that has nothing to close.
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

void LevelEndFlow::ShowInfinityLevelEndPopup(int score) {
    if (!HasPopup(&PopupController::InfinityLevelEndPopup)) {
        StartRoutine(MoveOnWithoutPopup(ReplayScene(), "the endless end popup"));
        return;
    }
    _popupController->ShowInfinityLevelEndPopup(std::make_shared<InfinityLevelEndPopupArgs>(score));
}

}  // namespace quendle
