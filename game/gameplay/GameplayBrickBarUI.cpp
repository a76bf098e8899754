/*
 * Sends a copy of a destroyed brick flying to the bar's icon and counts it when it lands.
 * CollectBrick spawns the copy from the pool, gives it the brick's look and starts the flight; the
 * flight's completion calls Landed, which returns the copy and updates the text. A launch raises
 * the collecting count and a landing moves one over to the collected count, so their sum is the
 * number of copies launched. Both methods also adjust the shared flight duration.
 */
#include "game/gameplay/GameplayBrickBarUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPools.h"
#include "engine/routine/Waits.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "game/field/BrickController.h"
#include "game/gameplay/GameplayCollectBrickItem.h"

namespace quendle {

void GameplayBrickBarUI::Start() {
    _collectedBrickAmount = 0;
    _collectingBrickAmount = 0;
    _animationDuration = AnimationMinDuration;
    UpdateBrickAmountText();
    // The target is computed once, a physics step later; until then _collectBrickTargetPos keeps
    // its initial value.
    StartRoutine(ComputeTargetAfterAPhysicsStep());
}

engine::Routine GameplayBrickBarUI::ComputeTargetAfterAPhysicsStep() {
    // The layout has settled by then.
    co_await engine::WaitForFixedUpdate();
    ComputeTarget();
}

void GameplayBrickBarUI::ComputeTarget() {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr || !_brickIconRectTransform) {
        return;
    }
    const engine::Rect icon = _brickIconRectTransform->WorldBounds();
    // The bounds serve directly as screen coordinates, and the centre is taken: x 100 with width
    // 40 gives 120. BoardDepth as z puts the converted point on the board.
    const engine::Vector3 screen{icon.x + icon.width * 0.5f, icon.y + icon.height * 0.5f, BoardDepth};
    _collectBrickTargetPos = camera->ScreenToWorldPoint(screen).XY();
}

void GameplayBrickBarUI::ShowBrickBar() {
    GetGameObject().SetActive(true);
}

void GameplayBrickBarUI::CollectBrick(BrickController& brickController) {
    engine::ObjectPools* pools = engine::ObjectPools::Current();
    if (pools == nullptr) {
        return;
    }
    ++_collectingBrickAmount;
    // Lengthened before the flight is built, so this brick already uses the new value: the first
    // one flies 0.675 seconds instead of 0.65. After about ten launches without a landing the
    // duration is near 0.9 and stops growing.
    if (_animationDuration < AnimationMaxDuration) {
        _animationDuration += AnimationDurationChangeOffset;
    }
    engine::Transform* container =
        _collectBrickItemContainer ? &_collectBrickItemContainer->GetTransform() : nullptr;
    const engine::Transform& brick = brickController.GetTransform();
    engine::GameObject* item =
        pools->Spawn(GameplayCollectBrickItem::TemplateName, brick.Position(), 0.0f, container);
    if (item == nullptr) {
        // No copy will land for this brick, so the count is taken back; otherwise it would stay
        // above zero for good.
        --_collectingBrickAmount;
        return;
    }
    engine::Transform& copy = item->GetTransform();
    copy.SetPosition(brick.Position());
    // A flight ends at half scale, so a reused copy needs its scale written again before the
    // tweens below read it.
    copy.SetLocalScale(brick.LocalScale());
    copy.SetAngle(brick.Angle());
    if (auto* look = item->GetComponent<GameplayCollectBrickItem>()) {
        if (look->_collectBrickSpriteRenderer && brickController.SpriteRenderer) {
            engine::SpriteRenderer& to = *look->_collectBrickSpriteRenderer;
            const engine::SpriteRenderer& from = *brickController.SpriteRenderer;
            to.SetSprite(from.GetSprite());
            to.SetShape(from.GetShape());
            to.SetSize(from.Size());
            to.SetFlipX(from.FlipX());
            to.SetFlipY(from.FlipY());
            to.SetColor(from.GetColor());
            to.GetTransform().SetLocalPosition(from.GetTransform().LocalPosition());
            to.GetTransform().SetLocalAngle(from.GetTransform().LocalAngle());
            to.GetTransform().SetLocalScale(from.GetTransform().LocalScale());
        }
        if (look->_brickHealthText) {
            // The copy shows 1 whatever the brick's own text said; just the placement of the text
            // is taken from the brick.
            look->_brickHealthText->SetText("1");
            if (brickController.HeathText) {
                const engine::Transform& from = brickController.HeathText->GetTransform();
                engine::Transform& to = look->_brickHealthText->GetTransform();
                to.SetLocalPosition(from.LocalPosition());
                to.SetLocalAngle(from.LocalAngle());
                to.SetLocalScale(from.LocalScale());
            }
        }
    }
    // The completion holds a reference it can test, because the copy may be gone by the time the
    // flight ends.
    engine::ObjectRef<engine::GameObject> handle(*item);
    engine::Sequence& flight = engine::Tweens::CreateSequence();
    // The three tweens all start at 0 and run side by side. Separate easings for x and y bend the
    // path: InBack first pulls y slightly away from the target, while x speeds up steadily.
    flight.Insert(0.0f, engine::Tweens::Scale(copy, copy.LocalScale() * 0.5f, _animationDuration)
                            .SetEase(engine::Ease::InQuad));
    flight.Insert(0.0f, engine::Tweens::MoveX(copy, _collectBrickTargetPos.x, _animationDuration)
                            .SetEase(engine::Ease::InQuad));
    flight.Insert(0.0f, engine::Tweens::MoveY(copy, _collectBrickTargetPos.y, _animationDuration)
                            .SetEase(engine::Ease::InBack));
    flight.SetUpdate(engine::TweenClock::Unscaled);
    // Ties the flight to the bar, whose members the completion callback uses.
    flight.SetLink(*this);
    flight.OnComplete([this, handle] {
        if (engine::GameObject* landed = handle.Get()) {
            Landed(*landed);
        }
    });
}

void GameplayBrickBarUI::Landed(engine::GameObject& item) {
    if (engine::ObjectPools* pools = engine::ObjectPools::Current()) {
        pools->Despawn(item);
    }
    if (_brickIconRectTransform) {
        engine::Transform& icon = _brickIconRectTransform->GetTransform();
        // Landings can follow each other faster than the 0.2 second shake. The old shake is
        // stopped and the scale reset first, or the new one would start from a distorted size.
        engine::Tweens::Kill(icon);
        icon.SetLocalScale(engine::Vector3::One());
        engine::Tweens::ShakeScale(icon, 0.2f, 0.1f, 10, 90.0f, true).SetUpdate(engine::TweenClock::Unscaled);
    }
    --_collectingBrickAmount;
    ++_collectedBrickAmount;
    UpdateBrickAmountText();
    // Undoes one launch step but does not start a step at or below the minimum, so a quiet bar
    // returns to about 0.65.
    if (_animationDuration > AnimationMinDuration) {
        _animationDuration -= AnimationDurationChangeOffset;
    }
}

// Changes the shown text only; the count stays as it is, and the next landing writes the real
// number over it.
void GameplayBrickBarUI::SetBrickAmountText(int brickAmount) {
    if (_brickAmountText) {
        _brickAmountText->SetText(std::to_string(brickAmount));
    }
}

void GameplayBrickBarUI::UpdateBrickAmountText() {
    SetBrickAmountText(_collectedBrickAmount);
}

}  // namespace quendle
