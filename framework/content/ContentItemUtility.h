#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/content/ContentItemType.h"
#include "framework/content/DetailErrorCode.h"
#include "framework/content/NorvoContentItem.h"

namespace norvo {

// Factories, filters and detail helpers of content items, for the authoring side and readers.
class ContentItemUtility final {
public:
    // Validation errors that an item of the kind may ignore (a shop category may lack its icon).
    static const std::map<ContentItemType, std::set<DetailErrorCode>>& IgnoredErrors();

    // No tags, no details.
    static NorvoContentItem CreateContentItem(int id, std::string name);
    // The kind tag, then one default detail per class of the kind, in the kind's order.
    static NorvoContentItem CreateShopCategoryItem(int id, std::string categoryName);
    static NorvoContentItem CreateInventoryItem(int id);
    static NorvoContentItem CreateCurrencyItem(int id);
    static NorvoContentItem CreateUIPrefabItem(int id);
    static NorvoContentItem CreateUIPanelItem(int id);
    static NorvoContentItem CreateUIPopupItem(int id);
    static NorvoContentItem CreateShopOfferItem(int id);

    // A default detail of class T, named for the item and appended to its details.
    template <class T>
    static T& AddDetail(NorvoContentItem& item) {
        auto detail = std::make_unique<T>();
        detail->Rename(item);
        T& added = *detail;
        item.ItemDetails().push_back(std::move(detail));
        return added;
    }

    // A duplicate carrying the source detail's name.
    static std::unique_ptr<ContentItemDetail> Clone(const ContentItemDetail& detail);

    // The items for which HasDetails (resp. HasTags) holds, in input order.
    static ContentItemList GetItemsWithDetails(const ContentItemList& items,
                                               const std::vector<std::type_index>& types);
    static ContentItemList GetItemsWithTags(const ContentItemList& items,
                                            const std::vector<std::string_view>& tags);

    static ContentItemList GetInventoryItems(const ContentItemList& items);
    static ContentItemList GetShopCategoryItems(const ContentItemList& items);
    static ContentItemList GetCurrencyItems(const ContentItemList& items);
    static ContentItemList GetUIPanelItems(const ContentItemList& items);
    static ContentItemList GetUIPopupItems(const ContentItemList& items);
    static ContentItemList GetUIPrefabItems(const ContentItemList& items);
    static ContentItemList GetShopOfferItems(const ContentItemList& items);
};

}  // namespace norvo
