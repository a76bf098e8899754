#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonResult.h"
#include "framework/economy_ui/older_economics/ItemRarity.h"

namespace NorvoExternals::NorvoGameEconomics {

// What the rarity shop keeps between runs: unlocked item numbers per rarity in the order they
// were unlocked (a number may repeat), the item in use per rarity (-1 for none) and the rarity
// of the item last put in use. Both maps always hold the three rarities.
struct ShopSave {
    std::map<ItemRarity, std::vector<int>> UnlockedShopItems;
    std::map<ItemRarity, int> InUseItemIds;
    ItemRarity ActiveItemCategory = ItemRarity::Common;

    ShopSave();

    // The file's text: the maps as lists of entries in Common, Rare, Epic order.
    std::string ToText() const;
    // Fails on text that is no such record, a rarity outside the three, a rarity listed twice or
    // an active category outside the three; a rarity left out reads as the default entry.
    static engine::JsonResult<ShopSave> Read(std::string_view text);

    bool operator==(const ShopSave&) const = default;
};

}  // namespace NorvoExternals::NorvoGameEconomics
