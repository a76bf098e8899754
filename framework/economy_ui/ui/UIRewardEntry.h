#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "framework/content/ContentItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace norvo {

// The reward line of the result screen: the reward's icon and amount, which an ad may multiply,
// and its collection through the economy module.
class UIRewardEntry final : public engine::Component {
public:
    void Awake() override;

    void Setup(const RewardContentItem& item, int amount);
    void MultiplyReward(int multiplier);
    void CollectReward();
    int RewardAmount() const { return rewardAmount; }

    engine::Image* rewardIcon = nullptr;
    engine::Text* rewardAmountText = nullptr;
    std::string rewardAmountPrefix;
    std::string rewardAmountSuffix;

private:
    void ShowAmount();

    std::optional<RewardContentItem> rewardItem;
    int rewardAmount = 0;
    bool initialized = false;
};

}  // namespace norvo
