/*
 * Fills the end screen of an endless run and handles its three ways on: leaderboard, replay and
 * close. ArrangePopup takes the score from the arguments and the best score from the profile, then
 * decides on the rank-up badge. The click handlers share the _leaving flag, so only the first
 * accepted click acts. The leaderboard route closes this popup and later opens it again with the
 * same score.
 */
#include "game/gameplay/InfinityLevelEndPopup.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ControllerManager.h"
#include "game/core/PendingCalls.h"
#include "game/core/SceneNames.h"
#include "game/meta/levelend/LevelExit.h"
#include "game/meta/popups/InfinityLevelEndPopupArgs.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/profile/UserController.h"

namespace quendle {

void InfinityLevelEndPopup::ArrangePopup(PopupArgs& popupArgs) {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
    }
    // Arguments of another type leave the score as it was.
    if (auto* args = dynamic_cast<InfinityLevelEndPopupArgs*>(&popupArgs)) {
        _score = args->Score;
    }
    if (_currentScoreText) {
        _currentScoreText->SetText(std::to_string(_score));
    }
    if (_bestScoreText && _userController) {
        _bestScoreText->SetText("Best " + std::to_string(_userController->GetUserHighScore()));
    }
    if (_leaderboardRankUp) {
        _leaderboardRankUp->GetGameObject().SetActive(false);
    }
    if (CheckLeaderboardRankUpShowRequirement()) {
        ShowLeaderboardRankUp();
    }
}

// Any difference between the two totals counts, a drop as much as a rise; without a profile the
// badge stays hidden.
bool InfinityLevelEndPopup::CheckLeaderboardRankUpShowRequirement() const {
    const UserController* user = _userController.Get();
    return user != nullptr && user->GetUserTotalScore() != user->GetLeaderboardPreviousTotalScore();
}

void InfinityLevelEndPopup::ShowLeaderboardRankUp() {
    engine::RectTransform* badge = _leaderboardRankUp.Get();
    if (badge == nullptr) {
        return;
    }
    badge->GetGameObject().SetActive(true);
    // Bobs between the current height and RankUpBobHeight above it. The loop has no end of its
    // own, which is why HideLeaderboardRankUp kills it before the popup closes for the
    // leaderboard.
    engine::Tweens::AnchorPosY(*badge, badge->AnchoredPosition().y + RankUpBobHeight, RankUpBobSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(engine::Tween::kInfiniteLoops, engine::LoopType::Yoyo);
}

void InfinityLevelEndPopup::HideLeaderboardRankUp() {
    if (engine::RectTransform* badge = _leaderboardRankUp.Get()) {
        engine::Tweens::Kill(*badge);
    }
}

void InfinityLevelEndPopup::OnLeaderboardButtonClicked() {
    PlayClickButtonAudio();
    const ControllerManager* manager = ControllerManager::Instance();
    const PopupController* controller = manager != nullptr ? manager->PopupController.Get() : nullptr;
    // Without the leaderboard the screen stays: closing it would leave the run with no way on.
    if (controller == nullptr || !GetWorld().Templates().Contains(controller->LeaderboardPopup)) {
        SkipPendingCall("InfinityLevelEndPopup", "the leaderboard popup");
        return;
    }
    if (_leaving) {
        return;
    }
    // Set only after the leaderboard is known to be available, so a skipped click does not block
    // replay or close.
    _leaving = true;
    HideLeaderboardRankUp();
    // Copied to a local because the callbacks below run after this popup has closed and must not
    // reach back into it.
    const int score = _score;
    ClosePopup(false, [score] {
        ControllerManager* locator = ControllerManager::Instance();
        PopupController* popups = locator != nullptr ? locator->PopupController.Get() : nullptr;
        if (popups == nullptr) {
            return;
        }
        // The leaderboard may stay open for a long time, so its closing action holds a checked
        // reference and does nothing if the controller has gone.
        const engine::ObjectRef<PopupController> handle(*popups);
        popups->ShowLeaderboardPopup(std::make_shared<PopupArgs>(nullptr, [handle, score] {
            if (PopupController* again = handle.Get()) {
                again->ShowInfinityLevelEndPopup(std::make_shared<InfinityLevelEndPopupArgs>(score));
            }
        }));
    });
}

void InfinityLevelEndPopup::OnReplayButtonClicked() {
    PlayClickButtonAudio();
    if (_leaving) {
        return;
    }
    _leaving = true;
    LevelExit::Replay(*this, ShowLifePopupLocations::EndGame);
}

void InfinityLevelEndPopup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    if (_leaving) {
        return;
    }
    _leaving = true;
    LevelExit::Leave(MenuSceneName);
}

}  // namespace quendle
