/*
 * Handles the popup's opening and closing: Start notes the total score as seen, and the close
 * button plays its sound and passes on the callback that ArrangePopup stored.
 */
#include "game/social/LeaderboardPopup.h"

#include "game/core/ControllerManager.h"
#include "game/meta/popups/PopupArgs.h"
#include "game/meta/profile/UserController.h"

namespace quendle {

void LeaderboardPopup::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _popupController = locator->PopupController;
        _rankingController = locator->RankingController;
        _sessionDataController = locator->SessionDataController;
    }
    // The leaderboard badges show while the total score differs from the one seen here.
    if (UserController* user = _userController.Get()) {
        // Level 37 with high score 0 gives 370,000; level 1200 with 4321 gives 12,004,321.
        user->SetLeaderboardPreviousTotalScore(user->GetUserHighScore() + user->GetUserLevel() * LevelWeight);
    }
}

void LeaderboardPopup::ArrangePopup(PopupArgs& popupArgs) {
    _onClose = popupArgs.OnPopupClose;
}

void LeaderboardPopup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    ClosePopup(true, _onClose);
}

}  // namespace quendle
