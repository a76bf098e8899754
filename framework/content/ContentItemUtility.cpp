/*
 * Builds content items of each kind with their starting details, and filters item lists by tag or
 * detail type. A factory creates the bare item, adds the kind's tag and then appends default
 * details through AddDetail, which names each one for the item. The tag is what the filters look
 * for later, so factory and filter of a kind must use the same ContentItemTags constant. The only
 * state is the constant table of ignored errors.
 */
#include "framework/content/ContentItemUtility.h"

#include <utility>

#include "framework/content/ContentItemDetails.h"

namespace norvo {
namespace {

// The item's name is left empty. emplace_back is needed because a string_view converts to
// std::string only explicitly, which push_back would not accept.
NorvoContentItem Tagged(int id, std::string_view tag) {
    NorvoContentItem item = ContentItemUtility::CreateContentItem(id, "");
    item.ItemTags().emplace_back(tag);
    return item;
}

// The comma fold runs from left to right, so the details end up in the order of the template
// arguments.
template <class... Details>
void AddDetails(NorvoContentItem& item) {
    (ContentItemUtility::AddDetail<Details>(item), ...);
}

}  // namespace

const std::map<ContentItemType, std::set<DetailErrorCode>>& ContentItemUtility::IgnoredErrors() {
    // Built on the first call and shared from then on. Each ContentItemType has a row, even with
    // nothing to ignore, so a lookup by kind finds an entry; a new kind needs its row as well. The
    // shop category's exemption matters at once, because its factory adds an IconDetail that
    // starts without an icon.
    static const std::map<ContentItemType, std::set<DetailErrorCode>> ignored{
        {ContentItemType::None, {}},      {ContentItemType::ShopCategory, {DetailErrorCode::MissingIcon}},
        {ContentItemType::Currency, {}},  {ContentItemType::Inventory, {}},
        {ContentItemType::ShopOffer, {}}, {ContentItemType::UIPanel, {}},
        {ContentItemType::UIPopup, {}},   {ContentItemType::UIPrefab, {}},
    };
    return ignored;
}

NorvoContentItem ContentItemUtility::CreateContentItem(int id, std::string name) {
    NorvoContentItem item;
    item.SetItemID(id);
    item.SetItemName(std::move(name));
    return item;
}

NorvoContentItem ContentItemUtility::CreateShopCategoryItem(int id, std::string categoryName) {
    NorvoContentItem item = CreateContentItem(id, "");
    // The name has to be in place before AddDetails, since details are named for the item as it
    // stands at that moment.
    item.SetItemName(std::move(categoryName));
    item.ItemTags().emplace_back(ContentItemTags::ShopCategory);
    AddDetails<IconDetail>(item);
    return item;
}

// The details are named while the item's name is still empty. The new icon and prefab details fail
// IsValid until their texts are filled in.
NorvoContentItem ContentItemUtility::CreateInventoryItem(int id) {
    NorvoContentItem item = Tagged(id, ContentItemTags::Inventory);
    AddDetails<ShopCategoryDetail, DefaultItemDetail, IconDetail, PrefabDetail, PriceDetail, UnlockDetail>(
        item);
    return item;
}

NorvoContentItem ContentItemUtility::CreateCurrencyItem(int id) {
    NorvoContentItem item = Tagged(id, ContentItemTags::Currency);
    AddDetails<AmountDetail, IconDetail>(item);
    return item;
}

NorvoContentItem ContentItemUtility::CreateUIPrefabItem(int id) {
    NorvoContentItem item = Tagged(id, ContentItemTags::UIPrefab);
    AddDetails<PrefabDetail>(item);
    return item;
}

// The new panel detail lists no visible states, so it reports NoVisibleStates until the caller
// adds some.
NorvoContentItem ContentItemUtility::CreateUIPanelItem(int id) {
    NorvoContentItem item = Tagged(id, ContentItemTags::UIPanel);
    AddDetails<UIPanelDetail>(item);
    return item;
}

NorvoContentItem ContentItemUtility::CreateUIPopupItem(int id) {
    NorvoContentItem item = Tagged(id, ContentItemTags::UIPopup);
    AddDetails<PrefabDetail, IconDetail, UIPopupDetail>(item);
    return item;
}

// The PackageDetail starts empty. The caller has to add the entries, with the offer's own item
// first.
NorvoContentItem ContentItemUtility::CreateShopOfferItem(int id) {
    NorvoContentItem item = Tagged(id, ContentItemTags::ShopOffer);
    AddDetails<UIInfoDetail, ShopCategoryDetail, IconDetail, RibbonDetail, PriceDetail, AvailabilityDetail,
               UnlockDetail, PackageDetail>(item);
    return item;
}

std::unique_ptr<ContentItemDetail> ContentItemUtility::Clone(const ContentItemDetail& detail) {
    std::unique_ptr<ContentItemDetail> copy = detail.Duplicate();
    // Sets the name explicitly, so the result does not depend on what Duplicate does with it.
    copy->SetName(detail.Name());
    return copy;
}

// The result holds the same item references as the input, not copies of the items, so a change
// made through one list shows in the other. The references must not be null, as each is
// dereferenced.
ContentItemList ContentItemUtility::GetItemsWithDetails(const ContentItemList& items,
                                                        const std::vector<std::type_index>& types) {
    ContentItemList found;
    for (const ContentItemRef& item : items) {
        if (item->HasDetails(types)) {
            found.push_back(item);
        }
    }
    return found;
}

// Keeps input order and shares the items, as GetItemsWithDetails does; the filters by kind below
// all go through it.
ContentItemList ContentItemUtility::GetItemsWithTags(const ContentItemList& items,
                                                     const std::vector<std::string_view>& tags) {
    ContentItemList found;
    for (const ContentItemRef& item : items) {
        if (item->HasTags(tags)) {
            found.push_back(item);
        }
    }
    return found;
}

// Goes by the tag alone and not by the details present, so an item without the inventory tag is
// left out even if it has all the details of that kind.
ContentItemList ContentItemUtility::GetInventoryItems(const ContentItemList& items) {
    return GetItemsWithTags(items, {ContentItemTags::Inventory});
}

ContentItemList ContentItemUtility::GetShopCategoryItems(const ContentItemList& items) {
    return GetItemsWithTags(items, {ContentItemTags::ShopCategory});
}

ContentItemList ContentItemUtility::GetCurrencyItems(const ContentItemList& items) {
    return GetItemsWithTags(items, {ContentItemTags::Currency});
}

ContentItemList ContentItemUtility::GetUIPanelItems(const ContentItemList& items) {
    return GetItemsWithTags(items, {ContentItemTags::UIPanel});
}

ContentItemList ContentItemUtility::GetUIPopupItems(const ContentItemList& items) {
    return GetItemsWithTags(items, {ContentItemTags::UIPopup});
}

ContentItemList ContentItemUtility::GetUIPrefabItems(const ContentItemList& items) {
    return GetItemsWithTags(items, {ContentItemTags::UIPrefab});
}

ContentItemList ContentItemUtility::GetShopOfferItems(const ContentItemList& items) {
    return GetItemsWithTags(items, {ContentItemTags::ShopOffer});
}

}  // namespace norvo
