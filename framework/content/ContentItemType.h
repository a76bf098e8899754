#pragma once

#include <string_view>

namespace norvo {

// The kinds of content item, named by their kind tags; the kind is the key of the validation
// exemptions (ContentItemUtility::IgnoredErrors).
enum class ContentItemType {
    None = 0,
    ShopCategory = 1,
    Inventory = 2,
    Currency = 3,
    UIPrefab = 4,
    UIPanel = 5,
    UIPopup = 6,
    ShopOffer = 7,
};

// The kind tags an item carries in its tag list.
struct ContentItemTags {
    static constexpr std::string_view ShopCategory = "nvt_shopcategory";
    static constexpr std::string_view Inventory = "nvt_inventory";
    static constexpr std::string_view Currency = "nvt_currency";
    static constexpr std::string_view UIPrefab = "nvt_ui_prefab";
    static constexpr std::string_view UIPanel = "nvt_ui_panel";
    static constexpr std::string_view UIPopup = "nvt_ui_popup";
    static constexpr std::string_view ShopOffer = "nvt_shopoffer";
};

}  // namespace norvo
