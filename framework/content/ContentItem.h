#pragma once

#include <string>

#include "engine/json/JsonFields.h"

namespace norvo {

// A row of the reward or payout table: not a content item, no tags or details.
struct ContentItem {
    std::string itemName;
    int itemID = 0;
    std::string group;

    QUENDLE_JSON_FIELDS(ContentItem, itemName, itemID, group)
};

// A reward of the game-mod module's table: what a draw or a screen adds to the player.
struct RewardContentItem : ContentItem {
    enum class RewardTypeEnum { Currency = 0, InventoryItem = 1 };

    // The sprite's resource path.
    std::string rewardItemSprite;
    RewardTypeEnum rewardType = RewardTypeEnum::Currency;
    // The id of the currency or inventory content item the reward adds to.
    int rewardItemID = 0;

    QUENDLE_JSON_FIELDS_WITH_BASE(RewardContentItem, ContentItem, rewardItemSprite, rewardType, rewardItemID)
};

// A prize that a payout draw can choose.
struct PayoutContentItem : ContentItem {
    // The id of a RewardContentItem.
    int rewardID = 0;
    int weight = 0;
    int minAmount = 0;
    int maxAmount = 0;
    int unitValue = 0;

    // ((min + max) * unit value) / 2 in 32-bit integers that wrap, the division truncating.
    int GetExpectedValue() const;

    QUENDLE_JSON_FIELDS_WITH_BASE(PayoutContentItem, ContentItem, rewardID, weight, minAmount, maxAmount,
                                  unitValue)
};

}  // namespace norvo
