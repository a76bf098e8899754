/*
 * Answers UI configuration lookups from maps that are built out of the authored lists on demand,
 * and edits the list of UI content items. The lookups share one builder, which turns a list into a
 * map by way of a key function and a value function. Adding and deleting work on the content item
 * list itself and match items by id, not by pointer.
 */
#include "framework/core/GlobalUIConfigurations.h"

#include <algorithm>
#include <limits>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "framework/content/ContentItemUtility.h"

namespace norvo {
namespace {

// The key must convert to int for the log line, which holds for the enum keys and the item ids
// used here.
template <class TKey, class TValue, class TList, class KeyOf, class ValueOf>
std::map<TKey, TValue> BuildOnce(const TList& list, const char* what, KeyOf keyOf, ValueOf valueOf) {
    std::map<TKey, TValue> map;
    for (const auto& entry : list) {
        // emplace leaves an existing key untouched and reports false in second, which is how the
        // first entry wins and the repeat is noticed.
        if (!map.emplace(keyOf(entry), valueOf(entry)).second) {
            engine::Log::Error(std::string("[UI] A repeated ") + what + " in the global UI configuration: " +
                               std::to_string(static_cast<int>(keyOf(entry))) + " keeps its first entry");
        }
    }
    return map;
}

}  // namespace

const MobileDeviceSpecs* GlobalUIConfigurations::GetSpecForDevice(MobileDeviceType deviceType) {
    // The optional tells a map not yet built from one built out of an empty list. Fill deviceSpecs
    // before the first call, as later edits do not reach the map.
    if (!deviceSpecsCache) {
        deviceSpecsCache = BuildOnce<MobileDeviceType, MobileDeviceSpecs>(
            deviceSpecs, "device type", [](const MobileDeviceSpecs& spec) { return spec.mobileDeviceType; },
            [](const MobileDeviceSpecs& spec) { return spec; });
    }
    const auto found = deviceSpecsCache->find(deviceType);
    // The pointer leads into the cached map, not into deviceSpecs, so changing that list does not
    // invalidate it.
    return found != deviceSpecsCache->end() ? &found->second : nullptr;
}

std::string GlobalUIConfigurations::GetPrefabForPanel(UIPanelDetail::UIPanelTypeEnum panelType) {
    if (!prefabLinksCache) {
        prefabLinksCache = BuildOnce<UIPanelDetail::UIPanelTypeEnum, std::string>(
            prefabLinks, "panel type", [](const UIPanelPrefabLink& link) { return link.panelType; },
            [](const UIPanelPrefabLink& link) { return link.panelPrefab; });
    }
    const auto found = prefabLinksCache->find(panelType);
    return found != prefabLinksCache->end() ? found->second : std::string();
}

bool GlobalUIConfigurations::IsPanelHorizontal(UIPanelDetail::UIPanelTypeEnum panelType) {
    if (!layoutingLinksCache) {
        layoutingLinksCache = BuildOnce<UIPanelDetail::UIPanelTypeEnum, bool>(
            layoutingLinks, "panel type", [](const UIPanelLayoutLink& link) { return link.panelType; },
            [](const UIPanelLayoutLink& link) { return link.isHorizontal; });
    }
    const auto found = layoutingLinksCache->find(panelType);
    // A position without a layout link counts as not horizontal.
    return found != layoutingLinksCache->end() && found->second;
}

ContentItemRef GlobalUIConfigurations::GetContentItemById(int itemId) {
    // Here an empty map is the mark for not built, so while the item list is empty each call
    // builds again. Items in the list must not be null, since their ids are read through the
    // pointer.
    if (contentItemCacheById.empty()) {
        contentItemCacheById = BuildOnce<int, ContentItemRef>(
            contentItems, "item id", [](const ContentItemRef& item) { return item->ItemID(); },
            [](const ContentItemRef& item) { return item; });
    }
    const auto found = contentItemCacheById.find(itemId);
    return found != contentItemCacheById.end() ? found->second : nullptr;
}

ContentItemList GlobalUIConfigurations::GetContentItemsById(const std::vector<int>& itemIds) {
    ContentItemList found;
    for (const int id : itemIds) {
        // A missing id yields null and is passed over; an id given twice puts its item in the
        // result twice.
        if (ContentItemRef item = GetContentItemById(id)) {
            found.push_back(std::move(item));
        }
    }
    return found;
}

bool GlobalUIConfigurations::AddContentItem(ContentItemRef newItem, const ContentItemRef& originalItem) {
    if (originalItem == nullptr) {
        contentItems.push_back(std::move(newItem));
        return true;
    }
    const auto sameId = [&](const ContentItemRef& item) { return item->ItemID() == originalItem->ItemID(); };
    // Checked before anything is removed, so a failed replacement leaves the list as it was.
    if (std::none_of(contentItems.begin(), contentItems.end(), sameId)) {
        engine::Log::Error("[UI] No UI content item has the id " + std::to_string(originalItem->ItemID()) +
                           " to replace; the list is unchanged");
        return false;
    }
    // The index the last removed item had just before its removal, counted as the list shrinks.
    std::size_t index = 0;
    // With ids 7, 3, 7, 5 and original id 7, the first removal sets index 0 and leaves 3, 7, 5;
    // the second sets index 1 and leaves 3, 5. The new item then goes in at 1, between 3 and 5.
    for (std::size_t i = 0; i < contentItems.size();) {
        if (sameId(contentItems[i])) {
            index = i;
            contentItems.erase(contentItems.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            // Advances only when nothing was erased, because erasing moves the next item into
            // position i.
            ++i;
        }
    }
    // Inserted after the loop, so a new item that carries the original's id is not removed with
    // the old ones.
    contentItems.insert(contentItems.begin() + static_cast<std::ptrdiff_t>(index), std::move(newItem));
    return true;
}

void GlobalUIConfigurations::DeleteContentItem(const NorvoContentItem& item) {
    // Removes every item with that id; when none has it, the list stays as it is.
    std::erase_if(contentItems, [&](const ContentItemRef& held) { return held->ItemID() == item.ItemID(); });
}

NorvoContentItem GlobalUIConfigurations::CreateUIPopupItem() {
    return ContentItemUtility::CreateUIPopupItem(engine::Random::Range(0, std::numeric_limits<int>::max()));
}

}  // namespace norvo
