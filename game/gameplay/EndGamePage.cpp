/*
 * Shows the result page after a level or an infinity run and handles its buttons. Both show
 * methods go through Prepare, which resets the page while it is transparent, then fill in their
 * own panel and finish with FadeIn. The buttons that change scene first stop the next-level
 * countdown, because that routine loads the gameplay scene by itself when it runs out. Scene
 * references and controllers are checked before use, so a missing one skips its step.
 */
#include "game/gameplay/EndGamePage.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AudioController.h"
#include "game/core/BadgeTweens.h"
#include "game/core/ControllerManager.h"
#include "game/core/SceneNames.h"
#include "game/field/LevelController.h"
#include "game/meta/levelend/LevelExit.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/profile/UserController.h"

namespace quendle {
namespace {

void SetShown(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void SetShown(const engine::ObjectRef<engine::Button>& button, bool shown) {
    if (button) {
        button->GetGameObject().SetActive(shown);
    }
}

void PlayClick() {
    ControllerManager* locator = ControllerManager::Instance();
    if (locator != nullptr && locator->AudioController) {
        locator->AudioController->PlayOneShot(locator->AudioController->AudioOpen);
    }
}

// Returns null when there is no manager or no user controller, so callers have to check the
// result.
UserController* Profile() {
    ControllerManager* locator = ControllerManager::Instance();
    return locator != nullptr ? locator->UserController.Get() : nullptr;
}

}  // namespace

void EndGamePage::Prepare() {
    if (LevelController) {
        // Runs on each showing of the page, so showing it twice for one result would call it
        // twice.
        LevelController->IncreaseDestroyBricksAmount();
    }
    SetShown(_levelResultRectTransform, false);
    SetShown(_infinityResultRectTransform, false);
    if (_canvasGroup) {
        // Set before the page is activated below, so it does not flash at full opacity before the
        // fade.
        _canvasGroup->SetAlpha(0.0f);
    }
    GetGameObject().SetActive(true);
}

void EndGamePage::FadeIn() {
    if (_canvasGroup) {
        engine::Tweens::Fade(*_canvasGroup, 1.0f, FadeSeconds)
            .SetEase(engine::Ease::InQuad)
            .SetUpdate(engine::TweenClock::Unscaled);
    }
}

void EndGamePage::SetLevelButtonsStatus(bool status) {
    for (const auto& button : {_homeButton, _nextButton, _replayButton, _infinityPlayButton}) {
        SetShown(button, status);
    }
}

void EndGamePage::SetTopBarItemsStatus(bool status) {
    for (const auto& item : {_goldBarUI, _lifeBarUI, _reachLevelQuestUI, _destroyBricksQuestUI}) {
        SetShown(item, status);
    }
}

void EndGamePage::ShowLevelEndGamePage(LevelEndPopupType levelEndPopupType, int currentLevel) {
    Prepare();
    // Hides the four buttons left over from an earlier result; each case below then turns on the
    // two it needs.
    SetLevelButtonsStatus(false);
    SetShown(_levelResultRectTransform, true);
    std::string header;
    switch (levelEndPopupType) {
        case LevelEndPopupType::LevelComing:
            header = "New Levels\nComing Soon!";
            SetShown(_homeButton, true);
            SetShown(_infinityPlayButton, true);
            break;
        case LevelEndPopupType::LevelSuccess:
            // Level 12 gives LEVEL 12 on the first line and CLEAR on the second.
            header = "LEVEL " + std::to_string(currentLevel) + "\nCLEAR";
            SetShown(_homeButton, true);
            SetShown(_nextButton, true);
            break;
        case LevelEndPopupType::LevelFail:
            header = "FAIL";
            SetShown(_homeButton, true);
            SetShown(_replayButton, true);
            break;
    }
    if (_levelHeaderText) {
        _levelHeaderText->SetText(header);
    }
    FadeIn();
}

void EndGamePage::ShowInfinityEndGamePage(int currentScore) {
    Prepare();
    SetShown(_infinityResultRectTransform, true);
    const UserController* user = Profile();
    if (_infinityHeaderText) {
        _infinityHeaderText->SetText("<size=70>" + std::to_string(currentScore) + "</size>\n<size=45>Best " +
                                     std::to_string(user != nullptr ? user->GetUserHighScore() : 0) +
                                     "</size>");
    }
    FadeIn();
    if (CheckLeaderboardRankUpShowRequirement()) {
        ShowLeaderboardRankUp();
    }
}

bool EndGamePage::CheckLeaderboardRankUpShowRequirement() const {
    const UserController* user = Profile();
    // Any difference counts, a lower total as well as a higher one. Without a profile the badge
    // stays away.
    return user != nullptr && user->GetUserTotalScore() != user->GetLeaderboardPreviousTotalScore();
}

void EndGamePage::ShowLeaderboardRankUp() {
    engine::RectTransform* badge = _leaderboardRankUp.Get();
    if (badge == nullptr) {
        return;
    }
    badge->GetGameObject().SetActive(true);
    // The target is taken from the badge's position at the time of the call. It moves 5 units up
    // in 0.6 s, back in the next 0.6 s, and goes on like that without end.
    engine::Tweens::AnchorPosY(*badge, badge->AnchoredPosition().y + 5.0f, 0.6f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(engine::Tween::kInfiniteLoops, engine::LoopType::Yoyo);
}

void EndGamePage::HideLeaderboardRankUp() {
    engine::RectTransform* badge = _leaderboardRankUp.Get();
    if (badge == nullptr) {
        return;
    }
    BadgeTweens::Hide(*badge);
}

void EndGamePage::OnHomeButtonClicked() {
    PlayClick();
    StopNextLevelCountdownCoroutine();
    LevelExit::Leave(MenuSceneName);
}

void EndGamePage::OnReplayButtonClicked() {
    PlayClick();
    // Stopped before the lives check, so the countdown cannot load the next scene behind the life
    // popup.
    StopNextLevelCountdownCoroutine();
    if (LevelExit::LivesEmpty()) {
        // With no lives left the page stays open under the popup and no scene is loaded.
        LevelExit::OpenLifePopup(ShowLifePopupLocations::EndPage);
        return;
    }
    LevelExit::Leave(GameplaySceneName);
}

void EndGamePage::OnNextButtonClicked() {
    PlayClick();
    StopNextLevelCountdownCoroutine();
    LevelExit::Leave(GameplaySceneName);
}

void EndGamePage::OnInfinityPlayButtonClicked() {
    PlayClick();
    StopNextLevelCountdownCoroutine();
    // Goes through OpenScene, unlike the other scene buttons, and does not look at the lives.
    LevelExit::OpenScene(GameplaySceneName);
}

void EndGamePage::OnLeaderboardButtonClicked() {
    PlayClick();
    HideLeaderboardRankUp();
    ControllerManager* locator = ControllerManager::Instance();
    if (PopupController* popups = locator != nullptr ? locator->PopupController.Get() : nullptr) {
        popups->ShowLeaderboardPopup();
    }
}

void EndGamePage::StartNextLevelCountdownCoroutine() {
    // A countdown already running is stopped first; otherwise two would write to the same text and
    // both would leave the scene.
    StopNextLevelCountdownCoroutine();
    _nextLevelCounterCoroutine = StartRoutine(NextLevelCountdown());
}

void EndGamePage::StopNextLevelCountdownCoroutine() {
    if (_nextLevelCounterCoroutine.IsValid()) {
        StopRoutine(_nextLevelCounterCoroutine);
        _nextLevelCounterCoroutine = {};
    }
}

// Shows each number from CountdownSeconds down to 1 for one second, then loads the gameplay scene.
// The real-time wait keeps the seconds true when the game is paused or sped up. A missing text
// does not stop the count.
engine::Routine EndGamePage::NextLevelCountdown() {
    for (int left = CountdownSeconds; left > 0; --left) {
        if (_nextLevelCountdownText) {
            _nextLevelCountdownText->SetText(std::to_string(left));
        }
        co_await engine::WaitForSecondsRealtime(1.0);
    }
    // The handle is cleared before leaving, so a stop request made from there on does not reach
    // for the routine that is just finishing.
    _nextLevelCounterCoroutine = {};
    LevelExit::Leave(GameplaySceneName);
}

}  // namespace quendle
