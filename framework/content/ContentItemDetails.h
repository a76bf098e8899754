/*
 * Declares the typed parts that make up a content item, such as its price, icon, rewards or unlock
 * rules. Each class keeps plain public fields and names them once more in its JSON macro, which is
 * how ContentItemReader fills them. The member initializers serve as the values of fields the JSON
 * leaves out. Classes with rules of their own override IsValid, which answers yes or no and gives
 * the reason through a DetailErrorCode. RewardDetail alone also depends on shared state, a lookup
 * that is installed from outside.
 */
#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonFields.h"
#include "engine/ui/TextAnchor.h"
#include "framework/content/ContentItemDetail.h"
#include "framework/content/ContentRules.h"

namespace norvo {

// The detail classes of content items. Sprites are named by their resource path and object
// templates by their template name (engine::TemplateRegistry); an empty text is no reference.

class AmountDetail : public ContentItemDetail {
    // No public label follows, yet tests and reader use the members directly, so this macro must
    // leave the access public. It also has to keep the IsValid() overload without arguments
    // reachable, which the override below would otherwise hide.
    QUENDLE_CONTENT_DETAIL(AmountDetail)
    bool IsValid(DetailErrorCode& code) const override;

    // The bounds are inclusive and are compared with each other before the default is: 4 within 5
    // to 3 reports MinBiggerThanMax, 11 within 0 to 10 reports DefaultBiggerThanMax, and 10 within
    // 0 to 10 passes. The initial bounds span all of int, so they rule out no default amount.
    int defaultAmount = 0;
    int minAmount = INT_MIN;
    int maxAmount = INT_MAX;

    QUENDLE_JSON_FIELDS_WITH_BASE(AmountDetail, ContentItemDetail, defaultAmount, minAmount, maxAmount)
};

class AvailabilityDetail : public ContentItemDetail {
    QUENDLE_CONTENT_DETAIL(AvailabilityDetail)

    struct AvailabilityRule {
        OfferAvailabilityRuleType ruleType = OfferAvailabilityRuleType::TimeLimited;
        int ruleValue = 0;

        // Declaring the two-argument constructor suppresses the implicit default one, so it is
        // asked for here to let a rule start from its member defaults.
        AvailabilityRule() = default;
        AvailabilityRule(OfferAvailabilityRuleType type, int value) : ruleType(type), ruleValue(value) {}

        QUENDLE_JSON_FIELDS(AvailabilityRule, ruleType, ruleValue)
    };

    std::vector<AvailabilityRule> rules;

    QUENDLE_JSON_FIELDS_WITH_BASE(AvailabilityDetail, ContentItemDetail, rules)
};

class DefaultItemDetail : public ContentItemDetail {
    QUENDLE_CONTENT_DETAIL(DefaultItemDetail)

    bool isDefaultItem = false;

    QUENDLE_JSON_FIELDS_WITH_BASE(DefaultItemDetail, ContentItemDetail, isDefaultItem)
};

class IconDetail : public ContentItemDetail {
    QUENDLE_CONTENT_DETAIL(IconDetail)
    bool IsValid(DetailErrorCode& code) const override;

    // Empty at first, so a new IconDetail fails IsValid with MissingIcon until a path such as
    // "ui/coin" is set.
    std::string itemIcon;

    QUENDLE_JSON_FIELDS_WITH_BASE(IconDetail, ContentItemDetail, itemIcon)
};

class PackageDetail : public ContentItemDetail {
    QUENDLE_CONTENT_DETAIL(PackageDetail)

    struct PackageContent {
        int itemId = 0;
        int amount = 0;

        PackageContent() = default;
        PackageContent(int id, int count) : itemId(id), amount(count) {}

        QUENDLE_JSON_FIELDS(PackageContent, itemId, amount)
    };

    // The first entry names the offer's own item.
    std::vector<PackageContent> items;

    QUENDLE_JSON_FIELDS_WITH_BASE(PackageDetail, ContentItemDetail, items)
};

class PrefabDetail : public ContentItemDetail {
    QUENDLE_CONTENT_DETAIL(PrefabDetail)
    bool IsValid(DetailErrorCode& code) const override;

    // Empty at first, which IsValid reports as MissingPrefab.
    std::string prefab;

    QUENDLE_JSON_FIELDS_WITH_BASE(PrefabDetail, ContentItemDetail, prefab)
};

class PriceDetail : public ContentItemDetail {
    QUENDLE_CONTENT_DETAIL(PriceDetail)
    bool IsValid(DetailErrorCode& code) const override;

    // Zero is a valid price; a negative one such as -1 gives InvalidAmount.
    int amount = 0;
    // The id of the currency item paid with.
    int priceTypeId = 0;

    QUENDLE_JSON_FIELDS_WITH_BASE(PriceDetail, ContentItemDetail, amount, priceTypeId)
};

class RewardDetail : public ContentItemDetail {
    QUENDLE_CONTENT_DETAIL(RewardDetail)
    // Valid when the game-mod module's item of that name is a currency or an inventory item.
    bool IsValid(DetailErrorCode& code) const override;

    // The game-mod module's lookup by name, which it installs while it runs; without it no name
    // is found.
    using ItemTagsByName = std::function<const std::vector<std::string>*(std::string_view itemName)>;
    // One lookup serves all RewardDetail objects. What the callable captures must outlive its
    // installation; passing an empty function removes it. The lookup returns null for an unknown
    // name, otherwise a pointer to the item's tags.
    static void SetItemLookup(ItemTagsByName lookup);

    std::string rewardedItemName;

    QUENDLE_JSON_FIELDS_WITH_BASE(RewardDetail, ContentItemDetail, rewardedItemName)
};

// Declares no IsValid of its own, so a ribbon with neither icon nor text is still valid.
class RibbonDetail : public ContentItemDetail {
    QUENDLE_CONTENT_DETAIL(RibbonDetail)

    std::string icon;
    std::string text;

    QUENDLE_JSON_FIELDS_WITH_BASE(RibbonDetail, ContentItemDetail, icon, text)
};

class ShopCategoryDetail : public ContentItemDetail {
    QUENDLE_CONTENT_DETAIL(ShopCategoryDetail)
    bool IsValid(DetailErrorCode& code) const override;

    // Zero passes IsValid; -1 gives InvalidShopCategoryId.
    int categoryId = 0;

    QUENDLE_JSON_FIELDS_WITH_BASE(ShopCategoryDetail, ContentItemDetail, categoryId)
};

class UIInfoDetail : public ContentItemDetail {
    QUENDLE_CONTENT_DETAIL(UIInfoDetail)

    std::string title;
    std::string description;
    std::string tooltip;

    QUENDLE_JSON_FIELDS_WITH_BASE(UIInfoDetail, ContentItemDetail, title, description, tooltip)
};

class UIPanelDetail : public ContentItemDetail {
    QUENDLE_CONTENT_DETAIL(UIPanelDetail)
    // The last failing percentage test decides the code; no visible state overrides them all.
    bool IsValid(DetailErrorCode& code) const override;

    // The numbers are part of the authored data, since enum fields are written as numbers in JSON.
    // Renumbering would change what existing panels mean.
    enum class UIPanelTypeEnum { Top = 0, Bottom = 1, Left = 2, Right = 3, Fade = 4, Zoom = 5 };

    // Rectangle offsets in pixels.
    struct Padding {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;

        QUENDLE_JSON_FIELDS(Padding, left, right, top, bottom)
    };

    // Ids of UIPrefab items.
    std::vector<int> contentPrefabs;
    UIPanelTypeEnum panelPosition = UIPanelTypeEnum::Top;
    // Despite the names these are fractions: 0 to 1 is the full valid span, and 1.2 as the end
    // overflows. The start must lie strictly below the end, so 0.5 to 0.5 gives
    // StartBiggerThanEnd.
    float startPercentage = 0.0f;
    float endPercentage = 0.0f;
    // GameState values (framework/core/GameState.h).
    std::vector<int> visibleStates;
    engine::TextAnchor childAlignment = engine::TextAnchor::UpperLeft;
    // JSON may give just some sides; {"left": 3} leaves the other three at 0.
    Padding padding;
    float spacing = 0.0f;

    QUENDLE_JSON_FIELDS_WITH_BASE(UIPanelDetail, ContentItemDetail, contentPrefabs, panelPosition,
                                  startPercentage, endPercentage, visibleStates, childAlignment, padding,
                                  spacing)
};

class UIPopupDetail : public ContentItemDetail {
    QUENDLE_CONTENT_DETAIL(UIPopupDetail)

    std::string title;
    std::string message;
    std::string confirmationButtonText;

    QUENDLE_JSON_FIELDS_WITH_BASE(UIPopupDetail, ContentItemDetail, title, message, confirmationButtonText)
};

class UnlockDetail : public ContentItemDetail {
    QUENDLE_CONTENT_DETAIL(UnlockDetail)

    struct UnlockRule {
        OfferUnlockRuleType unlockRuleType = OfferUnlockRuleType::RequireInventoryItem;
        int ruleItemId = 0;
        // How the amount is to be read depends on the rule type. With RequireCertainDate it is no
        // item count: the reader test pairs 1800000000 with item id 0. Values must fit in an int.
        int ruleItemAmount = 0;

        UnlockRule() = default;
        UnlockRule(OfferUnlockRuleType type, int itemId, int itemAmount)
            : unlockRuleType(type), ruleItemId(itemId), ruleItemAmount(itemAmount) {}

        QUENDLE_JSON_FIELDS(UnlockRule, unlockRuleType, ruleItemId, ruleItemAmount)
    };

    // An empty list is valid.
    std::vector<UnlockRule> rules;

    QUENDLE_JSON_FIELDS_WITH_BASE(UnlockDetail, ContentItemDetail, rules)
};

}  // namespace norvo
