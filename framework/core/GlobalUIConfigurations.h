#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonFields.h"
#include "framework/content/ContentItemDetails.h"
#include "framework/content/NorvoContentItem.h"

namespace norvo {

enum class MobileDeviceType { iPhone_8 = 0, iPhone_XR = 1, galaxy_s9_plus = 2 };

// The phone model an authoring preview shows: its resolution in pixels and its frame's sprite path.
struct MobileDeviceSpecs {
    struct Resolution {
        int x = 0;
        int y = 0;
        QUENDLE_JSON_FIELDS(Resolution, x, y)
    };
    MobileDeviceType mobileDeviceType = MobileDeviceType::iPhone_8;
    Resolution resolution;
    std::string deviceFrame;
    QUENDLE_JSON_FIELDS(MobileDeviceSpecs, mobileDeviceType, resolution, deviceFrame)
};

// The panel template (by name) of one panel position.
struct UIPanelPrefabLink {
    UIPanelDetail::UIPanelTypeEnum panelType = UIPanelDetail::UIPanelTypeEnum::Top;
    std::string panelPrefab;
    QUENDLE_JSON_FIELDS(UIPanelPrefabLink, panelType, panelPrefab)
};

// Whether the panels of one position run along the horizontal screen edge.
struct UIPanelLayoutLink {
    UIPanelDetail::UIPanelTypeEnum panelType = UIPanelDetail::UIPanelTypeEnum::Top;
    bool isHorizontal = false;
    QUENDLE_JSON_FIELDS(UIPanelLayoutLink, panelType, isHorizontal)
};

// The UI settings' shared configuration: the UI content items, a panel template and orientation
// per panel position, preview specs per phone model and the banner canvas template. Each lookup
// map is built on its first use and kept; a key repeated in its list keeps its first entry and
// is logged once.
class GlobalUIConfigurations {
public:
    std::vector<UIPanelPrefabLink> prefabLinks;
    std::vector<UIPanelLayoutLink> layoutingLinks;
    std::vector<MobileDeviceSpecs> deviceSpecs;

    const std::string& BannerCanvasPrefab() const { return bannerCanvasPrefab; }
    void SetBannerCanvasPrefab(std::string prefab) { bannerCanvasPrefab = std::move(prefab); }
    ContentItemList& UIContentItems() { return contentItems; }
    const ContentItemList& UIContentItems() const { return contentItems; }

    // None for a phone model without a spec.
    const MobileDeviceSpecs* GetSpecForDevice(MobileDeviceType deviceType);
    // The empty name for a position without a template.
    std::string GetPrefabForPanel(UIPanelDetail::UIPanelTypeEnum panelType);
    bool IsPanelHorizontal(UIPanelDetail::UIPanelTypeEnum panelType);
    ContentItemRef GetContentItemById(int itemId);
    // The found items in the ids' order; ids without an item are skipped.
    ContentItemList GetContentItemsById(const std::vector<int>& itemIds);

    // Appends newItem when there is no original; otherwise puts it where the last item of the
    // original's id stood. False, with the list unchanged and an error line, when no item has
    // that id.
    bool AddContentItem(ContentItemRef newItem, const ContentItemRef& originalItem);
    void DeleteContentItem(const NorvoContentItem& item);
    // A new UI pop-up item with a random id; not added.
    static NorvoContentItem CreateUIPopupItem();

private:
    ContentItemList contentItems;
    std::string bannerCanvasPrefab;
    std::optional<std::map<UIPanelDetail::UIPanelTypeEnum, std::string>> prefabLinksCache;
    std::optional<std::map<UIPanelDetail::UIPanelTypeEnum, bool>> layoutingLinksCache;
    std::optional<std::map<MobileDeviceType, MobileDeviceSpecs>> deviceSpecsCache;
    std::map<int, ContentItemRef> contentItemCacheById;
};

}  // namespace norvo
