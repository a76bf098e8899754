#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonFields.h"
#include "framework/economy_ui/older_economics/ItemRarity.h"

namespace NorvoExternals::NorvoGameEconomics {

// The add-on's settings, a settings record (the asset "config/GameEconomicsData", overridden by
// the settings file's member of that name). Without the asset the add-on stays off.
struct GameEconomicsData final {
    static constexpr std::string_view SettingsName = "GameEconomicsData";

    enum class Style { HyperCasual = 0, Realistic = 1 };
    // Single: one shop item in use across the rarities; Multiple: one per rarity.
    enum class ItemSelection { Single = 0, Multiple = 1 };

    bool EnableGameEconomics = false;
    Style SelectedStyle = Style::HyperCasual;
    ItemSelection SelectedItemSelection = ItemSelection::Single;
    // Ads count as watched at once and the rewarded button is always enabled.
    bool DevelopmentMode = false;
    int GameEconomicsCanvasOrder = 30000;
    // The store page the rate-us Yes opens; "{id}" stands for the running application's package
    // identifier.
    std::string RateUsStoreLink = "https://play.google.com/store/apps/details?id={id}";

    QUENDLE_JSON_FIELDS(GameEconomicsData, EnableGameEconomics, SelectedStyle, SelectedItemSelection,
                        DevelopmentMode, GameEconomicsCanvasOrder, RateUsStoreLink)
};

// One cosmetic item of the shop, identified by its number and rarity. The sprite is a resource
// path; the templates are named as the world's templates are.
struct EconomicsItemData final {
    int ItemId = 0;
    std::string ItemName;
    std::string ItemSprite;
    NorvoGameEconomics::ItemRarity ItemRarity = NorvoGameEconomics::ItemRarity::Common;
    std::string InGamePrefab;
    bool Enable3DPreview = false;
    std::string PreviewPrefab;

    bool operator==(const EconomicsItemData&) const = default;

    QUENDLE_JSON_FIELDS(EconomicsItemData, ItemId, ItemName, ItemSprite, ItemRarity, InGamePrefab,
                        Enable3DPreview, PreviewPrefab)
};

// The shop's catalogue, a settings record (the asset "config/EconomicsItemData").
struct EconomicsItemCatalog final {
    static constexpr std::string_view SettingsName = "EconomicsItemData";

    std::vector<EconomicsItemData> Items;

    QUENDLE_JSON_FIELDS(EconomicsItemCatalog, Items)
};

}  // namespace NorvoExternals::NorvoGameEconomics
