#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace quendle {

class GoldBarUI;
class LifeBarUI;
class QuestController;
class UserController;

// The destroy-bricks quest in the menu: the bricks towards 500, flown in after a level from the
// count the level added, or the chest to claim once complete.
class DestroyBricksQuestUI final : public engine::Component {
public:
    static constexpr int MaxIcons = 5;
    static constexpr float IconGapSeconds = 0.05f;
    static constexpr float IconFlightSeconds = 1.0f;

    engine::ObjectRef<GoldBarUI> _goldBarUI;
    engine::ObjectRef<LifeBarUI> _lifeBarUI;
    engine::ObjectRef<engine::Text> _destroyProgressText;
    engine::ObjectRef<engine::Image> _destroyProgressImage;
    engine::ObjectRef<engine::RectTransform> _destroyProgressRectTransform;
    engine::ObjectRef<engine::Text> _collectBrickAmountText;
    engine::ObjectRef<engine::GameObject> _collectBrickItemParent;
    engine::ObjectRef<engine::GameObject> _collectBrickItemContainer;
    std::vector<std::string> _collectBrickItems;
    engine::ObjectRef<engine::Button> _claimRewardButton;
    engine::ObjectRef<engine::Animator> _claimRewardButtonAnimator;
    engine::ObjectRef<engine::Animator> _referenceAnimator;
    engine::ObjectRef<engine::GameObject> _waitStateRectTransform;
    engine::ObjectRef<engine::GameObject> _openStateRectTransform;

    void Start() override;
    void OnClaimRewardButtonClicked();
    // The fly-in of the bricks a level added; the bar counts up from before them.
    void CollectBrick(int brickAmount);
    // With `flyingIn` the bar shows the count from before the bricks now flying.
    void Arrange(bool flyingIn = false);

    // The progress shown, "{current}/{required}", after each step of the last fly-in.
    const std::vector<std::string>& ShownProgress() const { return _shownProgress; }
    bool IsFlyingIn() const { return _iconsFlying > 0; }

private:
    engine::Routine FlyBricks(int brickAmount);
    void IconArrived(engine::GameObject& icon);
    void ShowProgress(int current, int required);

    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<QuestController> _questController;
    float _initialButtonScale = 1.0f;
    int _lastBrickDestroyAmountQuest = 0;
    int _shown = 0;
    int _step = 0;
    int _iconsFlying = 0;
    std::vector<std::string> _shownProgress;
};

}  // namespace quendle
