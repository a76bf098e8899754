/*
 * Shows one reward with its icon and amount, lets the amount be multiplied and pays it out. Setup
 * has to come first: until then MultiplyReward and CollectReward do nothing. The stored amount is
 * what gets both displayed and collected, so a multiplication before CollectReward raises the
 * payout.
 */
#include "framework/economy_ui/ui/UIRewardEntry.h"

#include <cstdint>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/economy_ui/ui/UIFramework.h"
#include "framework/economy_ui/ui/UIManager.h"

namespace norvo {

void UIRewardEntry::Awake() {
    if (UIManager* ui = UIManager::Current()) {
        ui->SetRewardEntry(this);
    }
}

void UIRewardEntry::Setup(const RewardContentItem& item, int amount) {
    initialized = true;
    rewardItem = item;
    rewardAmount = amount;
    if (rewardIcon != nullptr) {
        rewardIcon->SetSprite(UIFramework::SpriteAt(item.rewardItemSprite));
        rewardIcon->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    ShowAmount();
    if (rewardAmountText != nullptr) {
        rewardAmountText->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

void UIRewardEntry::MultiplyReward(int multiplier) {
    if (!initialized) {
        return;
    }
    // 32-bit as stored, wrapping instead of overflowing.
    rewardAmount =
        static_cast<int>(static_cast<std::uint32_t>(rewardAmount) * static_cast<std::uint32_t>(multiplier));
    // The label is rebuilt from the stored amount: 50 multiplied by 2 shows 100 between prefix and
    // suffix.
    ShowAmount();
}

void UIRewardEntry::CollectReward() {
    IGameEconomicsManager* economy = UIFramework::Economy();
    // initialized also guards the optional: Setup fills rewardItem together with it, so the
    // dereference below has a value.
    if (initialized && economy != nullptr) {
        economy->Collect(*rewardItem, rewardAmount);
    }
}

void UIRewardEntry::ShowAmount() {
    UIFramework::SetText(rewardAmountText,
                         rewardAmountPrefix + std::to_string(rewardAmount) + rewardAmountSuffix);
}

}  // namespace norvo
