/*
 * Turns a list index into the look of one map cell by comparing its level with the profile's. The
 * list calls Setup whenever it gives the cell an index; Setup hides all parts, then shows the
 * face, marker, tint and arrow that fit. A press is passed on to the LevelMapUI above the cell,
 * which decides whether a level starts.
 */
#include "game/menu/LevelMapItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/sprite/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ControllerManager.h"
#include "game/menu/LevelMapUI.h"
#include "game/meta/profile/UserController.h"
#include "game/records/GameConstants.h"

namespace quendle {
namespace {

const engine::Color UnlockedColor = engine::Color::FromBytes(140, 176, 66, 255);
const engine::Color LockedColor = engine::Color::FromBytes(58, 58, 58, 255);
// Every 13th level stands out on the locked part of the map.
const engine::Color LockedMarkedColor = engine::Color::FromBytes(126, 77, 164, 255);
constexpr int MarkedLevelStep = 13;
// Has to equal LevelMapContent::CellsPerRow, or the arrows point away from the next cell.
constexpr int LevelsPerRow = 5;

template <class Widget>
void SetShown(const engine::ObjectRef<Widget>& widget, bool shown) {
    if (Widget* part = widget.Get()) {
        part->GetGameObject().SetActive(shown);
    }
}

// Chosen over the template for the arrows, which are held as objects and not as widgets.
void SetShown(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* part = object.Get()) {
        part->SetActive(shown);
    }
}

void SetText(const engine::ObjectRef<engine::Text>& text, int level) {
    if (engine::Text* label = text.Get()) {
        label->SetText(std::to_string(level));
    }
}

}  // namespace

void LevelMapItem::Awake() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
    }
    _levelMapUI = GetComponentInParent<LevelMapUI>(true);
}

// Needed because a reused cell still shows the parts of its former level, and the code below only
// switches parts on.
void LevelMapItem::ResetCell() {
    SetShown(_upArrowRectTransform, false);
    SetShown(_rightArrowRectTransform, false);
    SetShown(_leftArrowRectTransform, false);
    SetShown(_lockedStateRectTransform, false);
    SetShown(_unlockedStateRectTransform, false);
    SetShown(_levelCurrentImageRectTransform, false);
    SetShown(_levelCompletedImageRectTransform, false);
}

// The index counts from 0, so index 0 is level 1.
void LevelMapItem::Setup(int index) {
    ResetCell();
    _level = index + 1;
    engine::Button* button = _levelMapItemButton.Get();
    engine::Image* background = _levelMapItemImage.Get();
    if (_level < 1 || _level > GameConstants::MAX_LEVEL) {
        if (button != nullptr) {
            button->SetInteractable(false);
        }
        if (background != nullptr) {
            // Hides the background without switching the cell off; a later Setup with a valid
            // index gives it a colour again.
            background->SetColor(engine::Color::Clear());
        }
        return;
    }
    const UserController* user = _userController.Get();
    // Without a profile just level 1 is open.
    const int current = user != nullptr ? user->GetUserLevel() : 1;
    const bool unlocked = _level <= current;
    SetShown(unlocked ? _unlockedStateRectTransform : _lockedStateRectTransform, true);
    SetText(unlocked ? _unlockedLevelText : _lockedLevelText, _level);
    if (button != nullptr) {
        button->SetInteractable(unlocked);
    }
    // With the profile at level 7, cell 7 gets the current marker, 6 the completed one and 8
    // neither, showing its locked face.
    if (_level == current) {
        SetShown(_levelCurrentImageRectTransform, true);
    } else if (_level < current) {
        SetShown(_levelCompletedImageRectTransform, true);
    }
    if (background != nullptr) {
        // The state is tested first, so level 13 stands out only until the player reaches it.
        background->SetColor(unlocked                        ? UnlockedColor
                             : _level % MarkedLevelStep == 0 ? LockedMarkedColor
                                                             : LockedColor);
    }
    SetArrow();
}

void LevelMapItem::SetArrow() {
    // The last level has no next cell to point to.
    if (_level >= GameConstants::MAX_LEVEL) {
        return;
    }
    // Rows alternate in direction. Levels 1 to 4 point right, 5 ends its row and points up, 6 to 9
    // leave remainders above 5 when divided by 10 and point left, 10 points up, and 11 leaves 1
    // and points right again.
    if (_level % LevelsPerRow == 0) {
        SetShown(_upArrowRectTransform, true);
    } else if (_level % (2 * LevelsPerRow) > LevelsPerRow) {
        SetShown(_leftArrowRectTransform, true);
    } else {
        SetShown(_rightArrowRectTransform, true);
    }
}

void LevelMapItem::OnLevelMapItemButtonClicked() {
    // Searches again in case the cell was not yet under the map when Awake ran.
    if (!_levelMapUI) {
        _levelMapUI = GetComponentInParent<LevelMapUI>(true);
    }
    if (LevelMapUI* map = _levelMapUI.Get()) {
        map->OnLevelMapItemButtonClicked(_level);
    }
}

}  // namespace quendle
