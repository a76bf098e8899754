/*
 * Ties the economy module's JSON asset to the settings object the module reads. The asset struct
 * carries the JSON fields, and Apply copies its payout lists into the settings class, which serves
 * them through the module interface. Shop-category and currency items are not stored here but
 * looked up in the game-mod settings.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/JsonFields.h"
#include "framework/core/IGameEconomicsManager.h"
#include "framework/core/ModuleContext.h"
#include "framework/core/ModuleSettings.h"
#include "framework/core/ModuleSettingsInstaller.h"

namespace norvo {

// The economy module's key and contexts, for the framework's module factory and installers.
struct GameEconomicsModule : BaseModuleContext {
    // The same text as GameEconomicsManager::ModuleKey, so a change to one needs the other.
    static constexpr std::string_view ModuleKey = "game-economics-module";
};

// The economy module's settings asset as its installer holds it
// (assets/config/GameEconomicsSettings.json): the payout items and specifications.
struct GameEconomicsSettingsAsset {
    static constexpr std::string_view SettingsName = "GameEconomicsSettings";

    std::vector<std::string> contextKeys{"Base"};
    std::string _moduleInitializationStep;
    std::vector<PayoutContentItem> payoutContentItems;
    std::vector<PayoutSpecification> allPayoutSpecs;

    // The macro sees only the members named here, so a new asset field has to be added to this
    // list as well.
    QUENDLE_JSON_FIELDS(GameEconomicsSettingsAsset, contextKeys, _moduleInitializationStep,
                        payoutContentItems, allPayoutSpecs)
};

class GameEconomicsSettings final : public ModuleSettings, public IGameEconomicsSettings {
public:
    static constexpr std::string_view SettingsName = GameEconomicsSettingsAsset::SettingsName;
    using Asset = GameEconomicsSettingsAsset;

    void Apply(const Asset& asset);

    // Returns a reference to the member, so a later Apply or SetAllPayoutSpecs changes what the
    // caller sees.
    const std::vector<PayoutSpecification>& GetAllPayoutSpecs() const override { return allPayoutSpecs; }
    const std::vector<PayoutContentItem>& GetPayoutContentItems() const override {
        return payoutContentItems;
    }
    // A null manager means the game-mod module of the framework host.
    ContentItemList GetShopCategoryItems(const IGameModManager* gameModManager) const override;
    ContentItemList GetCurrencyItems(const IGameModManager* gameModManager) const override;

    void SetPayoutContentItems(std::vector<PayoutContentItem> items) {
        payoutContentItems = std::move(items);
    }
    void SetAllPayoutSpecs(std::vector<PayoutSpecification> specs) { allPayoutSpecs = std::move(specs); }

private:
    std::vector<PayoutContentItem> payoutContentItems;
    std::vector<PayoutSpecification> allPayoutSpecs;
};

using GameEconomicsSettingsInstaller =
    ModuleSettingsInstaller<GameEconomicsSettings, IGameEconomicsSettings, GameEconomicsModule>;

}  // namespace norvo
