/*
 * Keeps the payout lists copied from the asset, and answers shop-category and currency queries by
 * asking the game-mod settings afresh on each call.
 */
#include "framework/core/GameEconomicsSettings.h"

#include "framework/core/NorvoGameManager.h"

namespace norvo {
namespace {

// The settings of the given game-mod module, or of the host's when none is given.
const IGameModSettings* GameModSettingsOf(const IGameModManager* gameModManager) {
    // A module passed in wins over the host's. With no host the pointer stays null, the cast of
    // null gives null, and the result is null too.
    if (gameModManager == nullptr) {
        const NorvoGameManager* host = NorvoGameManager::Instance();
        gameModManager = host != nullptr ? host->GameModManager() : nullptr;
    }
    const auto* configurable = dynamic_cast<const IConfigurable<IGameModSettings>*>(gameModManager);
    return configurable != nullptr ? configurable->GetSettings().get() : nullptr;
}

}  // namespace

void GameEconomicsSettings::Apply(const Asset& asset) {
    payoutContentItems = asset.payoutContentItems;
    allPayoutSpecs = asset.allPayoutSpecs;
}

ContentItemList GameEconomicsSettings::GetShopCategoryItems(const IGameModManager* gameModManager) const {
    const IGameModSettings* settings = GameModSettingsOf(gameModManager);
    // An empty list can mean no game-mod settings or no matching items; the caller cannot tell
    // which.
    return settings != nullptr ? settings->GetShopCategoryItems() : ContentItemList();
}

ContentItemList GameEconomicsSettings::GetCurrencyItems(const IGameModManager* gameModManager) const {
    const IGameModSettings* settings = GameModSettingsOf(gameModManager);
    return settings != nullptr ? settings->GetCurrencyItems() : ContentItemList();
}

}  // namespace norvo
