#pragma once

#include <string_view>
#include <vector>

#include "engine/event/Event.h"
#include "framework/content/ContentItem.h"
#include "framework/content/NorvoContentItem.h"
#include "framework/core/IModule.h"

namespace norvo {

// The game-mod module's settings: the content database and reward table, their authoring
// operations with change events, and the UI tunables.
class IGameModSettings {
public:
    virtual ~IGameModSettings() = default;

    // Raised after an item was appended.
    virtual engine::Event<const ContentItemRef&>& ContentItemAdded() = 0;
    // Raised after an item took another's place: (new item, replaced item).
    virtual engine::Event<const ContentItemRef&, const ContentItemRef&>& ContentItemReplaced() = 0;
    // Raised after items were removed, with them.
    virtual engine::Event<const ContentItemList&>& ContentItemsDeleted() = 0;

    // New lists of the items that carry the kind's tag, in authoring order.
    virtual ContentItemList GetCurrencyItems() const = 0;
    virtual ContentItemList GetInventoryItems() const = 0;
    virtual ContentItemList GetShopCategoryItems() const = 0;
    virtual ContentItemList GetUIPanelItems() const = 0;
    virtual ContentItemList GetUIPopupItems() const = 0;
    virtual ContentItemList GetUIPrefabItems() const = 0;
    virtual ContentItemList GetShopOfferItems() const = 0;
    // The reward list itself.
    virtual const std::vector<RewardContentItem>& GetRewards() const = 0;

    // With an original item: it is removed and newItem takes its place (ContentItemReplaced);
    // without one (null), newItem is appended (ContentItemAdded).
    virtual void AddContentItem(ContentItemRef newItem, const ContentItemRef& originalItem) = 0;
    // Removes every item of that id (ContentItemsDeleted when there was one).
    virtual void DeleteContentItem(const NorvoContentItem& item) = 0;

    virtual int GetRetryScreenWaitingSeconds() const = 0;
    virtual int GetRewardMultiplierAfterAdWatch() const = 0;
};

// The game-mod module: the content database. Lookups answer null (or an empty list), never fail.
class IGameModManager : public virtual IModule {
public:
    virtual ContentItemRef GetContentItemById(int itemId) const = 0;
    // The items found, in the order of the ids; unknown ids are skipped.
    virtual ContentItemList GetContentItemsById(const std::vector<int>& itemIds) const = 0;
    virtual ContentItemRef GetContentItemByName(std::string_view itemName) const = 0;
    virtual const RewardContentItem* GetRewardItem(int rewardContentItemID) const = 0;
    // The remote list "excludedLevels", ascending.
    virtual std::vector<int> GetExcludedLevels() const = 0;
    // The remote list "levelSequence", in configured order.
    virtual std::vector<int> GetLevelSequence() const = 0;
};

}  // namespace norvo
