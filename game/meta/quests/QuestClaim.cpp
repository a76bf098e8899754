/*
 * Carries a quest reward from the drawn chest to the bars in the menu, and drives the pulse of the
 * claim button. Claim draws the reward once and hands the popup two callbacks that share it: one
 * grants it when the chest opens, the other starts the fly-ins when the popup closes. Freezing the
 * bars before the grant and collecting after the close is what lets the player see the numbers
 * rise.
 */
#include "game/meta/quests/QuestClaim.h"

#include <memory>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/ControllerManager.h"
#include "game/meta/lives/LifeBarUI.h"
#include "game/meta/popups/PopupController.h"
#include "game/meta/popups/QuestRewardPopupArgs.h"
#include "game/meta/profile/UserController.h"
#include "game/meta/quests/GoldBarUI.h"
#include "game/meta/quests/QuestReward.h"
#include "game/meta/quests/RewardController.h"

namespace quendle {

void QuestClaim::Claim(QuestTypes questType, const engine::ObjectRef<GoldBarUI>& goldBar,
                       const engine::ObjectRef<LifeBarUI>& lifeBar, std::function<void()> onGranted) {
    ControllerManager* locator = ControllerManager::Instance();
    RewardController* rewards = locator != nullptr ? locator->RewardController.Get() : nullptr;
    PopupController* popups = locator != nullptr ? locator->PopupController.Get() : nullptr;
    // Nothing has been drawn or granted yet, so the quest stays complete and can be claimed again.
    if (rewards == nullptr || popups == nullptr) {
        return;
    }
    auto chest = std::make_shared<const QuestReward>(rewards->CalculateQuestRewardChest(questType));
    // Shared by both callbacks, so that the close callback knows whether the open one ran.
    auto opened = std::make_shared<bool>(false);
    const engine::ObjectRef<RewardController> rewardRef(*rewards);
    auto onChestOpen = [chest, opened, goldBar, lifeBar, rewardRef, onGranted = std::move(onGranted)] {
        *opened = true;
        // The freeze must come before the grant, whose gold event would otherwise update the bar
        // at once. Its condition matches the one in the close callback, so a bar frozen here is
        // also the one asked to collect, and a chest without gold leaves the bar unfrozen.
        if (GoldBarUI* gold = goldBar.Get(); gold != nullptr && chest->GoldRewardAmount > 0) {
            gold->SetGoldBarFreezeStatus(true);
        }
        if (LifeBarUI* life = lifeBar.Get();
            life != nullptr && (chest->LifeRewardAmount > 0 || chest->InfiniteLifeRewardMinutes > 0)) {
            life->SetLifeBarFreezeStatus(true);
        }
        // Captures by reference, so it has to run before this callback returns and must not be
        // stored for later.
        const auto grantAndClose = [&] {
            if (RewardController* grant = rewardRef.Get()) {
                grant->ClaimQuestRewardChest(*chest);
            }
            if (onGranted) {
                onGranted();
            }
        };
        // The chest and the quest it closes are kept together: a crash never grants one twice.
        ControllerManager* controllers = ControllerManager::Instance();
        if (UserController* user = controllers != nullptr ? controllers->UserController.Get() : nullptr) {
            user->InOneSave(grantAndClose);
        } else {
            grantAndClose();
        }
    };
    auto onClose = [chest, opened, goldBar, lifeBar] {
        if (!*opened) {
            return;
        }
        if (GoldBarUI* gold = goldBar.Get(); gold != nullptr && chest->GoldRewardAmount > 0) {
            gold->CollectCoin(chest->GoldRewardAmount);
        }
        LifeBarUI* life = lifeBar.Get();
        if (life != nullptr && chest->LifeRewardAmount > 0) {
            life->CollectLife(chest->LifeRewardAmount);
        }
        if (life != nullptr && chest->InfiniteLifeRewardMinutes > 0) {
            life->CollectInfiniteLife(chest->InfiniteLifeRewardMinutes);
        }
    };
    popups->ShowQuestRewardPopup(
        std::make_shared<QuestRewardPopupArgs>(chest, std::move(onChestOpen), nullptr, std::move(onClose)));
}

void QuestClaim::SetPulse(engine::Animator* animator, const engine::Animator* reference,
                          engine::Button* button, float initialScale, bool playing) {
    if (animator == nullptr) {
        return;
    }
    if (!playing) {
        // The animator is disabled before the scale is written, so that it can't overwrite the
        // resting size with another frame of the pulse.
        animator->SetEnabled(false);
        if (button != nullptr) {
            button->GetTransform().SetLocalScale({initialScale, initialScale, 1.0f});
        }
        return;
    }
    animator->SetEnabled(true);
    animator->Play(ClaimRewardButtonAnimation);
    if (reference != nullptr) {
        animator->Advance(reference->StateTime());
    }
}

}  // namespace quendle
