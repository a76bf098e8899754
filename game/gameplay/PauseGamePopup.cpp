/*
 * Keeps the callbacks and a copy of the level's data when arranged, then lets one button decide
 * how the pause ends. The first press sets _leaving, so further presses only play the click sound.
 * Home and replay report the level end before LevelExit takes over, while close reports nothing.
 */
#include "game/gameplay/PauseGamePopup.h"

#include "game/core/ControllerManager.h"
#include "game/core/PendingCalls.h"
#include "game/core/SceneNames.h"
#include "game/meta/levelend/LevelExit.h"
#include "game/records/GameConstants.h"
#include "game/store/AnalyticsController.h"

namespace quendle {

void PauseGamePopup::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _analyticsController = locator->AnalyticsController;
    }
}

void PauseGamePopup::ArrangePopup(PopupArgs& popupArgs) {
    _onOpen = popupArgs.OnPopupOpen;
    _onClose = popupArgs.OnPopupClose;
    // Arguments of another type leave the level data unset, and ReportLevelEnd then skips the
    // event.
    if (auto* args = dynamic_cast<PausePopupArgs*>(&popupArgs)) {
        _pausePopupArgs = *args;
    }
    if (_onOpen) {
        _onOpen();
    }
}

void PauseGamePopup::ReportLevelEnd() {
    // Looked up again, so the report does not depend on Start having run.
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _analyticsController = locator->AnalyticsController;
    }
    if (!_analyticsController || !_pausePopupArgs) {
        SkipAbsentControllerCall("PauseGamePopup", "the level-end event");
        return;
    }
    _analyticsController->SendLevelEndEvent(_pausePopupArgs->Level, GameConstants::LEVEL_VERSION, false,
                                            _pausePopupArgs->PlayTime,
                                            _pausePopupArgs->ConsecitiveFailAmount > 0);
}

void PauseGamePopup::OnHomeButtonClicked() {
    PlayClickButtonAudio();
    if (_leaving) {
        return;
    }
    _leaving = true;
    ReportLevelEnd();
    LevelExit::Leave(MenuSceneName);
}

void PauseGamePopup::OnReplayButtonClicked() {
    PlayClickButtonAudio();
    if (_leaving) {
        return;
    }
    _leaving = true;
    ReportLevelEnd();
    // The close callback is handed to the replay path instead of being called here.
    LevelExit::Replay(*this, ShowLifePopupLocations::InGame, _onClose);
}

void PauseGamePopup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    if (_leaving) {
        return;
    }
    _leaving = true;
    ClosePopup(true, _onClose);
}

}  // namespace quendle
