/*
 * Holds the game's content items and related settings, loaded from the asset by Apply. Queries
 * filter the current list by kind, while adding, replacing and deleting change it and then notify
 * the matching listeners. Items are matched by ID, not by object. The Create methods use up a new
 * ID and return an item that is not yet in the list; the caller passes it to AddContentItem.
 */
#include "framework/core/GameModSettings.h"

#include <algorithm>
#include <utility>

#include "engine/log/Log.h"
#include "framework/content/ContentItemReader.h"
#include "framework/content/ContentItemUtility.h"

namespace norvo {
namespace {

// Moves a factory's result into shared ownership. It takes only factories with a single ID
// parameter, so the shop category, which needs a second argument, is built separately.
template <NorvoContentItem (*Factory)(int)>
std::shared_ptr<NorvoContentItem> Create(int id) {
    return std::make_shared<NorvoContentItem>(Factory(id));
}

}  // namespace

void GameModSettings::Apply(const Asset& asset) {
    auto read = ContentItemReader::FromJson(asset.contentItems, "config/GameModSettings.json: contentItems");
    for (const std::string& error : read.errors) {
        engine::Log::Error("[GAME MODS] " + error);
    }
    // Replaces the whole list with the items that were read, even when errors were logged, and
    // raises no item events.
    contentItems.assign(read.items.begin(), read.items.end());
    lastItemId = asset.lastItemId;
    rewards = asset.rewards;
    retryScreenWaitingSeconds = asset.retryScreenWaitingSeconds;
    rewardMultiplierAfterAdWatch = asset.rewardMultiplierAfterAdWatch;
    askAppReviewInHours = asset.askAppReviewInHours;
}

ContentItemList GameModSettings::GetCurrencyItems() const {
    return ContentItemUtility::GetCurrencyItems(contentItems);
}

ContentItemList GameModSettings::GetInventoryItems() const {
    return ContentItemUtility::GetInventoryItems(contentItems);
}

ContentItemList GameModSettings::GetShopCategoryItems() const {
    return ContentItemUtility::GetShopCategoryItems(contentItems);
}

ContentItemList GameModSettings::GetUIPanelItems() const {
    return ContentItemUtility::GetUIPanelItems(contentItems);
}

ContentItemList GameModSettings::GetUIPopupItems() const {
    return ContentItemUtility::GetUIPopupItems(contentItems);
}

ContentItemList GameModSettings::GetUIPrefabItems() const {
    return ContentItemUtility::GetUIPrefabItems(contentItems);
}

ContentItemList GameModSettings::GetShopOfferItems() const {
    return ContentItemUtility::GetShopOfferItems(contentItems);
}

void GameModSettings::AddContentItem(ContentItemRef newItem, const ContentItemRef& originalItem) {
    if (newItem == nullptr) {
        engine::Log::Error("[GAME MODS] No item to add; the content list is unchanged");
        return;
    }
    // Without an original the item goes to the end, with no check for an ID already in use.
    if (originalItem == nullptr) {
        contentItems.push_back(newItem);
        _contentItemAdded.Invoke(newItem);
        return;
    }
    int index = -1;
    // The helper raises no event itself, so a replacement is announced once as a replacement and
    // not also as a deletion.
    ContentDeletionHelper(*originalItem, index);
    if (index < 0) {
        engine::Log::Error("[GAME MODS] " + newItem->ToString() + " cannot replace " +
                           originalItem->ToString() +
                           ", which is not in the content list; the list is unchanged");
        return;
    }
    // The new item takes the place of the last match removed; the index already allows for the
    // earlier removals.
    contentItems.insert(contentItems.begin() + index, newItem);
    _contentItemReplaced.Invoke(newItem, originalItem);
}

void GameModSettings::DeleteContentItem(const NorvoContentItem& item) {
    int index = -1;
    const ContentItemList removed = ContentDeletionHelper(item, index);
    // Listeners hear nothing when no item had the ID.
    if (!removed.empty()) {
        _contentItemsDeleted.Invoke(removed);
    }
}

int GameModSettings::GetNextItemID() {
    // A negative counter means the highest ID is not known yet, so the list is scanned once. With
    // IDs 3 and 8 this call returns 9 and the next returns 10 without a scan; an empty list starts
    // at 0.
    if (lastItemId < 0) {
        lastItemId = -1;
        for (const ContentItemRef& item : contentItems) {
            lastItemId = std::max(lastItemId, item->ItemID());
        }
    }
    return ++lastItemId;
}

std::shared_ptr<NorvoContentItem> GameModSettings::CreateShopCategoryItem() {
    return std::make_shared<NorvoContentItem>(
        ContentItemUtility::CreateShopCategoryItem(GetNextItemID(), ""));
}

std::shared_ptr<NorvoContentItem> GameModSettings::CreateShopOfferItem() {
    return Create<&ContentItemUtility::CreateShopOfferItem>(GetNextItemID());
}

std::shared_ptr<NorvoContentItem> GameModSettings::CreateInventoryItem() {
    return Create<&ContentItemUtility::CreateInventoryItem>(GetNextItemID());
}

std::shared_ptr<NorvoContentItem> GameModSettings::CreateCurrencyItem() {
    return Create<&ContentItemUtility::CreateCurrencyItem>(GetNextItemID());
}

std::shared_ptr<NorvoContentItem> GameModSettings::CreateUIPanelItem() {
    return Create<&ContentItemUtility::CreateUIPanelItem>(GetNextItemID());
}

std::shared_ptr<NorvoContentItem> GameModSettings::CreateUIPrefabItem() {
    return Create<&ContentItemUtility::CreateUIPrefabItem>(GetNextItemID());
}

std::shared_ptr<NorvoContentItem> GameModSettings::CreateUIPopupItem() {
    return Create<&ContentItemUtility::CreateUIPopupItem>(GetNextItemID());
}

// Removes every item that shares the given item's ID and returns them in list order. lastIndex is
// where the last one stood once the others were gone, or -1 if none matched. With IDs 5, 7, 5, 9
// and item 5, the erasures happen at 0 and then 1, leaving 7, 9 and lastIndex 1.
ContentItemList GameModSettings::ContentDeletionHelper(const NorvoContentItem& item, int& lastIndex) {
    ContentItemList removed;
    for (const ContentItemRef& candidate : contentItems) {
        if (candidate->ItemID() == item.ItemID()) {
            removed.push_back(candidate);
        }
    }
    lastIndex = -1;
    // Erasing is a second pass because doing it inside the loop above would invalidate that loop's
    // iterators.
    for (const ContentItemRef& gone : removed) {
        const auto at = std::find(contentItems.begin(), contentItems.end(), gone);
        lastIndex = static_cast<int>(at - contentItems.begin());
        contentItems.erase(at);
    }
    return removed;
}

}  // namespace norvo
