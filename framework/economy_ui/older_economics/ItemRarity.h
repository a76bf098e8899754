#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace NorvoExternals::NorvoGameEconomics {

// The shop's three categories; stored and compared by number.
enum class ItemRarity { Common = 0, Rare = 1, Epic = 2 };

inline constexpr std::array<ItemRarity, 3> AllRarities{ItemRarity::Common, ItemRarity::Rare,
                                                       ItemRarity::Epic};

inline std::string_view RarityName(ItemRarity rarity) {
    switch (rarity) {
        case ItemRarity::Common:
            return "Common";
        case ItemRarity::Rare:
            return "Rare";
        case ItemRarity::Epic:
            return "Epic";
    }
    return "Unknown";
}

// None for a number outside the three.
inline std::optional<ItemRarity> RarityOf(int number) {
    if (number < 0 || number > 2) {
        return std::nullopt;
    }
    return static_cast<ItemRarity>(number);
}

}  // namespace NorvoExternals::NorvoGameEconomics
