#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "game/field/IFieldBrickBar.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace quendle {

class BrickController;

// The brick bar of a campaign level: counts the destroyed bricks, each of which flies to the bar
// as a pooled copy in real time. A burst of bricks lengthens the flights a little, each landing
// shortens them again.
class GameplayBrickBarUI final : public engine::Component, public IFieldBrickBar {
public:
    static constexpr float AnimationDurationChangeOffset = 0.025f;
    static constexpr float AnimationMinDuration = 0.65f;
    static constexpr float AnimationMaxDuration = 0.9f;
    // World depth of the board from the main camera; the flight target lies on the board.
    static constexpr float BoardDepth = 10.0f;

    engine::ObjectRef<engine::RectTransform> _brickIconRectTransform;
    engine::ObjectRef<engine::GameObject> _collectBrickItemContainer;
    engine::ObjectRef<engine::Text> _brickAmountText;

    void Start() override;

    void ShowBrickBar() override;
    void CollectBrick(BrickController& brickController) override;
    int GetCollectingBrickAmount() const { return _collectingBrickAmount; }
    int CollectedBrickAmount() const { return _collectedBrickAmount; }
    float AnimationDuration() const { return _animationDuration; }
    engine::Vector2 CollectBrickTargetPos() const { return _collectBrickTargetPos; }
    void SetBrickAmountText(int brickAmount);
    void UpdateBrickAmountText();

private:
    engine::Routine ComputeTargetAfterAPhysicsStep();
    void ComputeTarget();
    void Landed(engine::GameObject& item);

    float _animationDuration = AnimationMinDuration;
    int _collectedBrickAmount = 0;
    int _collectingBrickAmount = 0;
    engine::Vector2 _collectBrickTargetPos;
};

}  // namespace quendle
