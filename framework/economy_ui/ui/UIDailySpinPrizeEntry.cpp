/*
 * Swaps a placeholder for a prize's icon and amount. Reveal fills both in before showing them, and
 * Setup only hides them, so it can be called again before the next prize.
 */
#include "framework/economy_ui/ui/UIDailySpinPrizeEntry.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/economy_ui/ui/UIFramework.h"

namespace norvo {
void UIDailySpinPrizeEntry::Setup() {
    UIFramework::Show(prizeIcon, false);
    UIFramework::Show(prizeAmount, false);
    if (hiddenIcon != nullptr) {
        hiddenIcon->SetActive(true);
    }
}

void UIDailySpinPrizeEntry::Reveal(const PayoutResult& result) {
    const IGameModManager* gameMod = UIFramework::GameMod();
    const RewardContentItem* reward = gameMod != nullptr ? gameMod->GetRewardItem(result.rewardID) : nullptr;
    if (prizeIcon != nullptr) {
        // With no manager or no such reward the sprite is cleared, so an earlier prize's icon does
        // not stay beside the new amount.
        prizeIcon->SetSprite(reward != nullptr ? UIFramework::SpriteAt(reward->rewardItemSprite) : nullptr);
    }
    UIFramework::SetText(prizeAmount, std::to_string(result.amount));
    UIFramework::Show(prizeIcon, true);
    UIFramework::Show(prizeAmount, true);
    if (hiddenIcon != nullptr) {
        hiddenIcon->SetActive(false);
    }
}

}  // namespace norvo
