/*
 * Shows the progress of the brick quest in a popup and lets the player claim its reward once it is
 * met. Start looks up the controllers and, if the last level brought bricks, sends icons flying to
 * the progress text. Each landing raises the shown count, and the landing that brings _iconsFlying
 * to zero calls Arrange, which switches to the final state from the stored quest. _shown, _step
 * and _iconsFlying belong to one such flight and are set before its routine starts.
 */
#include "game/meta/quests/DestroyBricksQuestUI.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPools.h"
#include "engine/random/Random.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ControllerManager.h"
#include "game/meta/profile/SessionDataController.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/quests/CollectBrickItem.h"
#include "game/meta/quests/QuestClaim.h"
#include "game/meta/quests/QuestController.h"

namespace quendle {
namespace {

// Icons start at a random offset of up to this much on either side of the container's origin, in
// its local units.
constexpr float IconSpread = 20.0f;

}  // namespace

void DestroyBricksQuestUI::Start() {
    int lastLevelBricks = 0;
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _questController = locator->QuestController;
        if (SessionDataController* session = locator->SessionDataController.Get()) {
            lastLevelBricks = session->LastBrickDestroyAmountQuest();
        }
    }
    if (_claimRewardButtonAnimator) {
        _claimRewardButtonAnimator->SetEnabled(false);
    }
    // Read before the first Arrange, which hands it to SetPulse as the button's resting scale.
    if (_claimRewardButton) {
        _initialButtonScale = _claimRewardButton->GetTransform().LocalScale().x;
    }
    // Arrange subtracts this amount, so the bar first shows the count from before the level: with
    // 120 stored and 30 just destroyed it starts at 90. It is zeroed right after that, so later
    // calls show the full 120.
    _lastBrickDestroyAmountQuest = lastLevelBricks;
    if (lastLevelBricks > 0) {
        CollectBrick(lastLevelBricks);
        Arrange(true);
        _lastBrickDestroyAmountQuest = 0;
    } else {
        Arrange();
    }
}

// Every text shown is also kept in _shownProgress, even when there is no text object to show it.
void DestroyBricksQuestUI::ShowProgress(int current, int required) {
    const std::string text = std::to_string(current) + "/" + std::to_string(required);
    _shownProgress.push_back(text);
    if (_destroyProgressText) {
        _destroyProgressText->SetText(text);
    }
    // Skips the bar when nothing is required, which avoids dividing by zero. The casts matter too,
    // as 12 / 500 in integers would be 0 and not 0.024.
    if (_destroyProgressImage && required > 0) {
        _destroyProgressImage->SetFillAmount(static_cast<float>(current) / static_cast<float>(required));
    }
}

void DestroyBricksQuestUI::Arrange(bool flyingIn) {
    const UserController* user = _userController.Get();
    if (user == nullptr || !user->GetDestroyBricksQuest() || !_questController) {
        return;
    }
    const DestroyBricksQuestDTO& quest = *user->GetDestroyBricksQuest();
    // While icons are still to land, the popup stays in its waiting state even if the quest is
    // already met, so the claim button opens only after the flight.
    const bool open = _questController->CheckDestroyBricksQuestRequirements() && !flyingIn;
    if (_openStateRectTransform) {
        _openStateRectTransform->SetActive(open);
    }
    if (_waitStateRectTransform) {
        _waitStateRectTransform->SetActive(!open);
    }
    if (_destroyProgressText) {
        _destroyProgressText->GetGameObject().SetActive(!open);
    }
    if (_destroyProgressImage) {
        _destroyProgressImage->GetGameObject().SetActive(!open);
    }
    if (!open) {
        ShowProgress(quest.currentDestroyAmount - _lastBrickDestroyAmountQuest, quest.requiredDestroyAmount);
    }
    if (_claimRewardButton) {
        _claimRewardButton->SetInteractable(open);
    }
    QuestClaim::SetPulse(_claimRewardButtonAnimator.Get(), _referenceAnimator.Get(), _claimRewardButton.Get(),
                         _initialButtonScale, open);
}

void DestroyBricksQuestUI::CollectBrick(int brickAmount) {
    if (brickAmount <= 0) {
        return;
    }
    if (_collectBrickItemParent) {
        _collectBrickItemParent->SetActive(true);
    }
    if (_collectBrickAmountText) {
        _collectBrickAmountText->SetText("+" + std::to_string(brickAmount));
    }
    const UserController* user = _userController.Get();
    const int current = user != nullptr && user->GetDestroyBricksQuest()
                            ? user->GetDestroyBricksQuest()->currentDestroyAmount
                            : 0;
    // The stored amount already includes these bricks, so the count starts below it and climbs
    // back as icons land.
    _shown = current - brickAmount;
    _shownProgress.clear();
    const int icons = std::min(brickAmount, MaxIcons);
    // Integer division drops the remainder: 57 bricks on 10 icons give 5 each, and the count ends
    // 7 short. The closing Arrange reads the stored amount, so the waiting state still ends on the
    // right number.
    _step = brickAmount / icons;
    _iconsFlying = icons;
    StartRoutine(FlyBricks(icons));
}

engine::Routine DestroyBricksQuestUI::FlyBricks(int icons) {
    // Lets Start finish first, including its own Arrange and the zeroing of the last amount,
    // before any icon is counted.
    co_await engine::WaitForFixedUpdate();
    engine::ObjectPools* pools = engine::ObjectPools::Current();
    for (int i = 0; i < icons; ++i) {
        const engine::Vector3 start{engine::Random::Range(-IconSpread, IconSpread),
                                    engine::Random::Range(-IconSpread, IconSpread), 0.0f};
        engine::GameObject* icon =
            pools != nullptr && _collectBrickItemContainer && i < static_cast<int>(_collectBrickItems.size())
                ? pools->SpawnLocal(_collectBrickItems[static_cast<std::size_t>(i)],
                                    &_collectBrickItemContainer->GetTransform(), start)
                : nullptr;
        // Without an icon or a target to fly to, the step counts as landed at once. _iconsFlying
        // must still reach zero, or the closing Arrange would not run.
        if (icon == nullptr || !_destroyProgressText) {
            if (icon != nullptr) {
                pools->Despawn(*icon);
            }
            _shown += _step;
            if (--_iconsFlying == 0) {
                Arrange();
            }
        } else {
            if (auto* item = icon->GetComponent<CollectBrickItem>()) {
                item->Initialize(std::to_string(_step));
            }
            engine::Transform& transform = icon->GetTransform();
            transform.SetLocalScale(engine::Vector3::Zero());
            engine::Sequence& grow = engine::Tweens::CreateSequence();
            // Grows from nothing to 1.75 in 0.2 seconds, then settles at 1.2 over 0.8 seconds
            // while the icon is already flying.
            grow.Append(engine::Tweens::Scale(transform, 1.75f, 0.2f))
                .Append(engine::Tweens::Scale(transform, 1.2f, 0.8f));
            grow.SetUpdate(engine::TweenClock::Unscaled);
            grow.SetLink(*icon);
            // The popup or the icon may be gone when the flight ends, so the callback holds
            // references it can test instead of raw pointers.
            const engine::ObjectRef<DestroyBricksQuestUI> self(this);
            const engine::ObjectRef<engine::GameObject> flying(icon);
            engine::Tweens::Move(transform, _destroyProgressText->GetTransform().Position(),
                                 IconFlightSeconds)
                .SetEase(engine::Ease::InBack)
                .SetUpdate(engine::TweenClock::Unscaled)
                .OnComplete([self, flying] {
                    if (self && flying) {
                        self->IconArrived(*flying);
                    }
                });
        }
        co_await engine::WaitForSeconds(IconGapSeconds);
    }
}

void DestroyBricksQuestUI::IconArrived(engine::GameObject& icon) {
    if (engine::ObjectPools* pools = engine::ObjectPools::Current()) {
        pools->Despawn(icon);
    }
    if (engine::RectTransform* bar = _destroyProgressRectTransform.Get()) {
        // Icons can land while the shake of an earlier one is still running. It is ended first, so
        // two tweens do not drive the same scale.
        engine::Tweens::Kill(bar->GetTransform());
        engine::Tweens::ShakeScale(bar->GetTransform(), 0.2f, 0.05f, 10, 90.0f, true)
            .SetUpdate(engine::TweenClock::Unscaled);
    }
    _shown += _step;
    const UserController* user = _userController.Get();
    // Without a quest the required amount is 0, and ShowProgress then leaves the bar as it is.
    ShowProgress(_shown, user != nullptr && user->GetDestroyBricksQuest()
                             ? user->GetDestroyBricksQuest()->requiredDestroyAmount
                             : 0);
    if (--_iconsFlying == 0) {
        if (_collectBrickItemParent) {
            _collectBrickItemParent->SetActive(false);
        }
        Arrange();
    }
}

// The quest is reset only in the callback handed to Claim, and only if the popup still exists by
// then. Arrange follows the reset, so it shows the renewed quest and not the claimed one.
void DestroyBricksQuestUI::OnClaimRewardButtonClicked() {
    const engine::ObjectRef<DestroyBricksQuestUI> self(this);
    QuestClaim::Claim(QuestTypes::DestroyBrick, _goldBarUI, _lifeBarUI, [self] {
        if (self && self->_questController) {
            self->_questController->ResetDestroyBricksQuest();
            self->Arrange();
        }
    });
}

}  // namespace quendle
