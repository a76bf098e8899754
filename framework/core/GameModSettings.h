#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonFields.h"
#include "engine/json/JsonValue.h"
#include "framework/core/IGameModManager.h"
#include "framework/core/ModuleContext.h"
#include "framework/core/ModuleSettings.h"
#include "framework/core/ModuleSettingsInstaller.h"

namespace norvo {

// The game-mod module's key and contexts, for the framework's module factory and installers.
struct GameModModule : BaseModuleContext {
    static constexpr std::string_view ModuleKey = "game-mod-module";
};

// The game-mod module's settings asset as its installer holds it (assets/config/GameModSettings.json):
// the content items (see ContentItemReader), the reward table and the tunables.
struct GameModSettingsAsset {
    static constexpr std::string_view SettingsName = "GameModSettings";

    std::vector<std::string> contextKeys{"Base"};
    std::string _moduleInitializationStep;
    engine::JsonValue contentItems = engine::JsonValue::array();
    int lastItemId = -1;
    std::vector<RewardContentItem> rewards;
    int retryScreenWaitingSeconds = 5;
    int rewardMultiplierAfterAdWatch = 2;
    int askAppReviewInHours = 72;

    QUENDLE_JSON_FIELDS(GameModSettingsAsset, contextKeys, _moduleInitializationStep, contentItems,
                        lastItemId, rewards, retryScreenWaitingSeconds, rewardMultiplierAfterAdWatch,
                        askAppReviewInHours)
};

class GameModSettings final : public ModuleSettings, public IGameModSettings {
public:
    static constexpr std::string_view SettingsName = GameModSettingsAsset::SettingsName;
    using Asset = GameModSettingsAsset;

    // Reads the asset's items; what cannot be read is logged, one line each, and skipped.
    void Apply(const Asset& asset);

    engine::Event<const ContentItemRef&>& ContentItemAdded() override { return _contentItemAdded; }
    engine::Event<const ContentItemRef&, const ContentItemRef&>& ContentItemReplaced() override {
        return _contentItemReplaced;
    }
    engine::Event<const ContentItemList&>& ContentItemsDeleted() override { return _contentItemsDeleted; }

    ContentItemList GetCurrencyItems() const override;
    ContentItemList GetInventoryItems() const override;
    ContentItemList GetShopCategoryItems() const override;
    ContentItemList GetUIPanelItems() const override;
    ContentItemList GetUIPopupItems() const override;
    ContentItemList GetUIPrefabItems() const override;
    ContentItemList GetShopOfferItems() const override;
    const std::vector<RewardContentItem>& GetRewards() const override { return rewards; }

    // A replacement whose original is not in the list changes nothing (an error line).
    void AddContentItem(ContentItemRef newItem, const ContentItemRef& originalItem) override;
    void DeleteContentItem(const NorvoContentItem& item) override;

    int GetRetryScreenWaitingSeconds() const override { return retryScreenWaitingSeconds; }
    int GetRewardMultiplierAfterAdWatch() const override { return rewardMultiplierAfterAdWatch; }
    void SetRetryScreenWaitingSeconds(int seconds) { retryScreenWaitingSeconds = seconds; }
    void SetRewardMultiplierAfterAdWatch(int multiplier) { rewardMultiplierAfterAdWatch = multiplier; }
    int GetAskAppReviewInHours() const { return askAppReviewInHours; }
    void SetAskAppReviewInHours(int hours) { askAppReviewInHours = hours; }

    const ContentItemList& ContentItems() const { return contentItems; }
    void SetContentItems(ContentItemList items) { contentItems = std::move(items); }
    void SetRewards(std::vector<RewardContentItem> list) { rewards = std::move(list); }

    // One more than the largest id handed out or authored; ids are never handed out twice, whatever
    // is deleted later.
    int GetNextItemID();
    // A new item of the kind with the next id, not added to the list (the category without a name).
    std::shared_ptr<NorvoContentItem> CreateShopCategoryItem();
    std::shared_ptr<NorvoContentItem> CreateShopOfferItem();
    std::shared_ptr<NorvoContentItem> CreateInventoryItem();
    std::shared_ptr<NorvoContentItem> CreateCurrencyItem();
    std::shared_ptr<NorvoContentItem> CreateUIPanelItem();
    std::shared_ptr<NorvoContentItem> CreateUIPrefabItem();
    std::shared_ptr<NorvoContentItem> CreateUIPopupItem();

    // Removes every item with the given item's id and returns them; lastIndex is the former
    // position of the last one removed, -1 when none was.
    ContentItemList ContentDeletionHelper(const NorvoContentItem& item, int& lastIndex);

private:
    engine::Event<const ContentItemRef&> _contentItemAdded;
    engine::Event<const ContentItemList&> _contentItemsDeleted;
    engine::Event<const ContentItemRef&, const ContentItemRef&> _contentItemReplaced;
    ContentItemList contentItems;
    int lastItemId = -1;
    std::vector<RewardContentItem> rewards;
    int retryScreenWaitingSeconds = 5;
    int rewardMultiplierAfterAdWatch = 2;
    int askAppReviewInHours = 72;
};

using GameModSettingsInstaller = ModuleSettingsInstaller<GameModSettings, IGameModSettings, GameModModule>;

}  // namespace norvo
