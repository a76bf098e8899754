#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace quendle {

class GoldBarUI;
class LifeBarUI;
class QuestController;
class UserController;

// The reach-level quest in the menu: the levels towards the next multiple of 20, or the chest to
// claim once it is reached.
class ReachLevelQuestUI final : public engine::Component {
public:
    engine::ObjectRef<GoldBarUI> _goldBarUI;
    engine::ObjectRef<LifeBarUI> _lifeBarUI;
    engine::ObjectRef<engine::Text> _levelProgressText;
    engine::ObjectRef<engine::Image> _levelProgressImage;
    engine::ObjectRef<engine::Button> _claimRewardButton;
    engine::ObjectRef<engine::Animator> _claimRewardButtonAnimator;
    engine::ObjectRef<engine::Animator> _referenceAnimator;
    engine::ObjectRef<engine::GameObject> _waitStateRectTransform;
    engine::ObjectRef<engine::GameObject> _openStateRectTransform;

    void Start() override;
    void OnClaimRewardButtonClicked();
    void Arrange();

private:
    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<QuestController> _questController;
    float _initialButtonScale = 1.0f;
};

}  // namespace quendle
