/*
 * Sizes the level map to the menu, opens its list at the player's level and turns a cell press
 * into a level start. Start copies the controllers and begins a routine that waits a frame,
 * adjusts the height and then sets up the list. A press runs through the lives check, the session
 * data and MatchMakingController::StartMatch, in that order.
 */
#include "game/menu/LevelMapUI.h"

#include <memory>

#include "engine/routine/Waits.h"
#include "engine/ui/RectTransform.h"
#include "game/core/AudioController.h"
#include "game/core/ControllerManager.h"
#include "game/core/PendingCalls.h"
#include "game/gameplay/GamePlaySceneController.h"
#include "game/match/MatchMakingController.h"
#include "game/meta/lives/LifeController.h"
#include "game/meta/popups/LifePopupArgs.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/profile/SessionDataController.h"
#include "game/meta/profile/UserController.h"
#include "game/records/GameConstants.h"
#include "plugins/VeltoVerticalScrollRectPoolController.h"

namespace quendle {

void LevelMapUI::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _audioController = locator->AudioController;
        _lifeController = locator->LifeController;
        _popupController = locator->PopupController;
        _matchMakingController = locator->MatchMakingController;
        _sessionDataController = locator->SessionDataController;
    }
    StartRoutine(SizeAndInitialize());
}

engine::Routine LevelMapUI::SizeAndInitialize() {
    // Gives the layout a frame to settle, so that the area's height read below is the final one.
    co_await engine::NextFrame();
    engine::RectTransform* map = _levelsWithMapRectTransform.Get();
    if (map == nullptr) {
        map = GetComponent<engine::RectTransform>();
    }
    // If the area or the map is missing, the height stays as built and the list is still set up.
    if (const engine::RectTransform* area = _menuReferenceDragArea.Get(); area != nullptr && map != nullptr) {
        // The map takes up the whole difference: an area 100 higher than its default makes the map
        // 100 higher.
        map->SetSizeWithCurrentAnchors(
            engine::RectTransform::Axis::Vertical,
            _levelsWithMapRectTransformDefaultHeight +
                (area->Height() - _menuReferenceDragAreaRectTransformDefaultHeight));
    }
    InitializeLevelMap();
}

void LevelMapUI::InitializeLevelMap() {
    velto::VeltoVerticalScrollRectPoolController* list = _levelScrollRect.Get();
    if (list == nullptr) {
        return;
    }
    const UserController* user = _userController.Get();
    // The list counts from 0, so level 7 opens at index 6; without a profile it opens at the first
    // cell.
    list->Setup((user != nullptr ? user->GetUserLevel() : 1) - 1, GameConstants::MAX_LEVEL);
}

void LevelMapUI::OnDestroy() {
    if (velto::VeltoVerticalScrollRectPoolController* list = _levelScrollRect.Get()) {
        list->Clear();
    }
}

void LevelMapUI::OnLevelMapItemButtonClicked(int level) {
    if (AudioController* audio = _audioController.Get()) {
        audio->PlayOneShot(audio->AudioOpen);
    }
    const LifeController* lives = _lifeController.Get();
    // Leaves before the selected level is stored, so a refused press changes nothing in the
    // session. Without a life controller the start goes ahead.
    if (lives != nullptr && lives->IsLifeEmpty()) {
        if (PopupController* popups = _popupController.Get()) {
            popups->ShowLifePopup(std::make_shared<LifePopupArgs>(ShowLifePopupLocations::StartGame));
        }
        return;
    }
    if (SessionDataController* session = _sessionDataController.Get()) {
        // Must be stored before the start, as this is the way the pressed level leaves the map.
        session->SetMapSelectedLevel(level);
    }
    // A static value that would otherwise carry over from an earlier run.
    GamePlaySceneController::EditorLevel = 0;
    if (MatchMakingController* match = _matchMakingController.Get()) {
        // The fixed 1 just fills the match's LevelInfo; the pressed level is not passed here.
        match->StartMatch(1);
    } else {
        SkipAbsentControllerCall("LevelMapUI", "MatchMakingController.StartMatch(1)");
    }
}

}  // namespace quendle
