#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "plugins/IVeltoScrollPoolItem.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace quendle {

class LevelMapUI;
class UserController;

// One cell of the level map: its level's number, locked or unlocked face, the current or
// completed marker, a tint by state and the arrow of the path to the next level (five cells a
// row in snake order). Reused by the recycling list: Setup resets the whole cell first.
class LevelMapItem final : public engine::Component, public velto::IVeltoScrollPoolItem {
public:
    static constexpr const char* TemplateName = "LevelMapItem";

    engine::ObjectRef<engine::Button> _levelMapItemButton;
    engine::ObjectRef<engine::Image> _levelMapItemImage;
    engine::ObjectRef<engine::RectTransform> _lockedStateRectTransform;
    engine::ObjectRef<engine::RectTransform> _unlockedStateRectTransform;
    engine::ObjectRef<engine::RectTransform> _levelCurrentImageRectTransform;
    engine::ObjectRef<engine::RectTransform> _levelCompletedImageRectTransform;
    engine::ObjectRef<engine::GameObject> _upArrowRectTransform;
    engine::ObjectRef<engine::GameObject> _rightArrowRectTransform;
    engine::ObjectRef<engine::GameObject> _leftArrowRectTransform;
    engine::ObjectRef<engine::Text> _lockedLevelText;
    engine::ObjectRef<engine::Text> _unlockedLevelText;

    void Awake() override;

    // Fills the cell for level index + 1. An index past the last level (the list may create a
    // row beyond it) leaves the cell empty and not pressable.
    void Setup(int index) override;
    void OnLevelMapItemButtonClicked();

    int Level() const { return _level; }

private:
    void ResetCell();
    void SetArrow();

    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<LevelMapUI> _levelMapUI;
    int _level = 0;
};

}  // namespace quendle
