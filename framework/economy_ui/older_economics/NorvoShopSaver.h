#pragma once

#include <filesystem>
#include <optional>

#include "framework/economy_ui/older_economics/ShopSave.h"

namespace NorvoExternals::NorvoGameEconomics {

// The shop's save file in the data folder. Every write reads the file, changes the record and
// replaces the file whole, so the file, not the shop's memory, says what a later run shows. A
// file that does not read is set aside beside itself (".unreadable") with one line and the shop
// goes on from the default record.
class NorvoShopSaver final {
public:
    static constexpr const char* UnlockedItemsStorageKey =
        "norvo-game-economics-module-shop-unlocked-items.save";

    static std::filesystem::path FilePath();

    // Appends the number to the rarity's unlocked list when it is new, puts it in use and makes
    // the rarity the active category.
    static void SaveNewShopItem(int itemId, ItemRarity itemRarity, bool isNewItem);
    // Clears the rarity's item in use.
    static void RemoveShopItem(ItemRarity itemRarity);
    // None when there is no file.
    static std::optional<ShopSave> LoadUnlockedShopItems();

private:
    static std::optional<ShopSave> ReadFile();
    static void WriteFile(const ShopSave& save);
};

}  // namespace NorvoExternals::NorvoGameEconomics
