/*
 * Checks how content items match tags and details, what a copy shares, what the factories put into
 * each kind of item and how the list filters select. The items come from ContentItemUtility, so
 * the expected tags, detail orders and names pin the factories as well as NorvoContentItem.
 * BadgeDetail supplies a class derived from IconDetail to separate exact-class lookup from lookup
 * by kind.
 */
#include "framework/content/NorvoContentItem.h"

#include <gtest/gtest.h>

#include <typeindex>

#include "framework/content/ContentItemDetails.h"
#include "framework/content/ContentItemUtility.h"

namespace norvo {
namespace {

// A detail class derived from IconDetail: is-a an icon, but not exactly one.
class BadgeDetail final : public IconDetail {
public:
    std::string_view ClassName() const override { return "BadgeDetail"; }
    // Copying as IconDetail instead would slice the object, and an exact-class lookup for
    // BadgeDetail would miss the copy.
    std::unique_ptr<ContentItemDetail> Duplicate() const override {
        return std::make_unique<BadgeDetail>(*this);
    }
};

template <class T>
T& Add(NorvoContentItem& item, std::string tag) {
    // The reference stays good as more details are added, since the item's list holds pointers and
    // only those move when it grows.
    T& detail = ContentItemUtility::AddDetail<T>(item);
    detail.itemDetailTag = std::move(tag);
    return detail;
}

TEST(EconomyContentItem, TagsMatchOrdinallyAndAnEmptyListMatchesNothing) {
    NorvoContentItem item = ContentItemUtility::CreateCurrencyItem(7);
    item.ItemTags().push_back("premium");
    struct Case {
        std::vector<std::string_view> tags;
        bool expected;
    };
    // The item holds nvt_currency and premium. One missing tag fails the whole query, as
    // nvt_inventory does beside premium, and case counts, so NVT_CURRENCY finds nothing.
    const Case cases[] = {
        {{}, false},
        {{"nvt_currency"}, true},
        {{"nvt_currency", "premium"}, true},
        {{"premium", "nvt_inventory"}, false},
        {{"NVT_CURRENCY"}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(item.HasTags(c.tags), c.expected) << c.tags.size();
    }
}

TEST(EconomyContentItem, GetDetailMatchesTheExactClassAndHasDetailMatchesByKind) {
    NorvoContentItem badgeOnly = ContentItemUtility::CreateContentItem(1, "Badge");
    ContentItemUtility::AddDetail<BadgeDetail>(badgeOnly);
    // The item's one detail has the run-time class BadgeDetail, so the typeid comparison rejects
    // IconDetail while the dynamic_cast in HasDetail accepts it.
    EXPECT_EQ(badgeOnly.GetDetail<IconDetail>(""), nullptr);
    EXPECT_TRUE(badgeOnly.GetDetails<IconDetail>().empty());
    EXPECT_TRUE(badgeOnly.HasDetail<IconDetail>());
    EXPECT_TRUE(badgeOnly.HasDetail<ContentItemDetail>());
    EXPECT_FALSE(badgeOnly.HasDetails({typeid(IconDetail)}));
    EXPECT_TRUE(badgeOnly.HasDetails({typeid(BadgeDetail)}));
    EXPECT_TRUE(badgeOnly.HasDetails({}));
    EXPECT_FALSE(badgeOnly.HasDetail<PriceDetail>());

    NorvoContentItem item = ContentItemUtility::CreateContentItem(2, "Hat");
    const IconDetail& untagged = Add<IconDetail>(item, "");
    const IconDetail& upper = Add<IconDetail>(item, "Shop");
    const IconDetail& lower = Add<IconDetail>(item, "shop");
    Add<PriceDetail>(item, "shop");
    EXPECT_EQ(item.GetDetail<IconDetail>("shop"), &lower);
    // An empty tag means no tag filter; this icon is returned for being first, not for being
    // untagged.
    EXPECT_EQ(item.GetDetail<IconDetail>(""), &untagged);
    EXPECT_EQ(item.GetDetail<IconDetail>("none"), nullptr);
    EXPECT_EQ(item.GetDetails<IconDetail>(""), (std::vector<const IconDetail*>{&untagged, &upper, &lower}));
    EXPECT_EQ(item.GetDetails<IconDetail>("shop"), (std::vector<const IconDetail*>{&lower}));
    EXPECT_TRUE(item.HasDetails({typeid(PriceDetail), typeid(IconDetail)}));
    EXPECT_FALSE(item.HasDetails({typeid(IconDetail), typeid(UnlockDetail)}));
}

TEST(EconomyContentItem, ACopySharesItsTagListAndClonesItsDetailsUnderTheirNames) {
    NorvoContentItem source = ContentItemUtility::CreateCurrencyItem(7);
    source.SetItemName("Gold");
    // Only the amount detail is renamed after the item became Gold; the icon keeps the name made
    // while the item had none. The mixed pair shows later that a copy takes the names as they
    // stand.
    source.ItemDetails().front()->Rename(source);
    // Valid because the currency factory puts its AmountDetail first.
    auto& amount = static_cast<AmountDetail&>(*source.ItemDetails().front());
    amount.defaultAmount = 50;

    NorvoContentItem copy(source);
    copy.ItemTags().push_back("copied");
    EXPECT_EQ(source.ItemTags(), (std::vector<std::string>{"nvt_currency", "copied"}));
    EXPECT_EQ(copy.ToString(), "(7) Gold");
    ASSERT_EQ(copy.ItemDetails().size(), source.ItemDetails().size());
    for (std::size_t i = 0; i < copy.ItemDetails().size(); ++i) {
        EXPECT_NE(copy.ItemDetails()[i].get(), source.ItemDetails()[i].get());
        EXPECT_EQ(copy.ItemDetails()[i]->Name(), source.ItemDetails()[i]->Name());
        EXPECT_EQ(typeid(*copy.ItemDetails()[i]), typeid(*source.ItemDetails()[i]));
    }
    EXPECT_EQ(copy.ItemDetails()[0]->Name(), "7-Gold_notag-AmountDetail");
    EXPECT_EQ(copy.ItemDetails()[1]->Name(), "7-_notag-IconDetail");
    EXPECT_EQ(copy.GetDetail<AmountDetail>()->defaultAmount, 50);
    // Changes the source after the copy; the clone still has 50.
    amount.defaultAmount = 1;
    EXPECT_EQ(copy.GetDetail<AmountDetail>()->defaultAmount, 50);
}

TEST(EconomyContentItem, FactoriesTagTheKindAndAddItsDetailsInOrderUnderTheirNames) {
    struct Case {
        NorvoContentItem item;
        std::string_view tag;
        std::vector<std::string> names;
    };
    // A detail's name reads id-name_tag-Class, with notag for an untagged detail. An item without
    // a name leaves that part empty, as in 13-_notag-IconDetail.
    const Case cases[] = {
        {ContentItemUtility::CreateShopCategoryItem(12, "Hats"),
         "nvt_shopcategory",
         {"12-Hats_notag-IconDetail"}},
        {ContentItemUtility::CreateInventoryItem(13),
         "nvt_inventory",
         {"13-_notag-ShopCategoryDetail", "13-_notag-DefaultItemDetail", "13-_notag-IconDetail",
          "13-_notag-PrefabDetail", "13-_notag-PriceDetail", "13-_notag-UnlockDetail"}},
        {ContentItemUtility::CreateCurrencyItem(1),
         "nvt_currency",
         {"1-_notag-AmountDetail", "1-_notag-IconDetail"}},
        {ContentItemUtility::CreateUIPrefabItem(2), "nvt_ui_prefab", {"2-_notag-PrefabDetail"}},
        {ContentItemUtility::CreateUIPanelItem(3), "nvt_ui_panel", {"3-_notag-UIPanelDetail"}},
        {ContentItemUtility::CreateUIPopupItem(4),
         "nvt_ui_popup",
         {"4-_notag-PrefabDetail", "4-_notag-IconDetail", "4-_notag-UIPopupDetail"}},
        {ContentItemUtility::CreateShopOfferItem(5),
         "nvt_shopoffer",
         {"5-_notag-UIInfoDetail", "5-_notag-ShopCategoryDetail", "5-_notag-IconDetail",
          "5-_notag-RibbonDetail", "5-_notag-PriceDetail", "5-_notag-AvailabilityDetail",
          "5-_notag-UnlockDetail", "5-_notag-PackageDetail"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.item.ItemTags(), (std::vector<std::string>{std::string(c.tag)}));
        std::vector<std::string> names;
        for (const auto& detail : c.item.ItemDetails()) {
            names.push_back(detail->Name());
        }
        EXPECT_EQ(names, c.names) << c.tag;
    }
    // These indexes follow the table's order: 0 is the category, 1 the inventory item. With no
    // name given, the factory leaves an empty one, not the Test that a new NorvoContentItem starts
    // with.
    EXPECT_EQ(cases[0].item.ItemName(), "Hats");
    EXPECT_EQ(cases[1].item.ItemName(), "");
    EXPECT_EQ(ContentItemUtility::CreateContentItem(9, "Plain").ToString(), "(9) Plain");
    EXPECT_TRUE(ContentItemUtility::CreateContentItem(9, "Plain").ItemTags().empty());

    NorvoContentItem tagged = ContentItemUtility::CreateContentItem(8, "Gold");
    IconDetail& icon = ContentItemUtility::AddDetail<IconDetail>(tagged);
    icon.itemDetailTag = "shop";
    // Needed after the tag changes, as the name is stored text, built from the item and the tag at
    // the time of the call.
    icon.Rename(tagged);
    EXPECT_EQ(icon.Name(), "8-Gold_shop-IconDetail");
}

TEST(EconomyContentItem, FiltersKeepInputOrderAndIgnoredErrorsExemptOnlyTheCategoryIcon) {
    ContentItemList items{
        std::make_shared<NorvoContentItem>(ContentItemUtility::CreateShopOfferItem(1)),
        std::make_shared<NorvoContentItem>(ContentItemUtility::CreateCurrencyItem(2)),
        std::make_shared<NorvoContentItem>(ContentItemUtility::CreateShopOfferItem(3)),
        std::make_shared<NorvoContentItem>(ContentItemUtility::CreateInventoryItem(4)),
    };
    const auto ids = [](const ContentItemList& list) {
        std::vector<int> found;
        for (const auto& item : list) {
            found.push_back(item->ItemID());
        }
        return found;
    };
    EXPECT_EQ(ids(ContentItemUtility::GetShopOfferItems(items)), (std::vector<int>{1, 3}));
    EXPECT_EQ(ids(ContentItemUtility::GetCurrencyItems(items)), (std::vector<int>{2}));
    EXPECT_TRUE(ContentItemUtility::GetUIPanelItems(items).empty());
    // Offers and inventory items carry both a price and an unlock detail; currency item 2 has only
    // an amount and an icon.
    EXPECT_EQ(
        ids(ContentItemUtility::GetItemsWithDetails(items, {typeid(PriceDetail), typeid(UnlockDetail)})),
        (std::vector<int>{1, 3, 4}));
    // No classes asked for means nothing to fail, so the full list comes back, just as HasDetails
    // answers true for an empty list.
    EXPECT_EQ(ids(ContentItemUtility::GetItemsWithDetails(items, {})), (std::vector<int>{1, 2, 3, 4}));

    const auto& ignored = ContentItemUtility::IgnoredErrors();
    EXPECT_EQ(ignored.size(), 8u);
    EXPECT_EQ(ignored.at(ContentItemType::ShopCategory),
              std::set<DetailErrorCode>{DetailErrorCode::MissingIcon});
    // at() throws for a missing key, so a kind without exemptions must still have an entry,
    // holding an empty set.
    EXPECT_TRUE(ignored.at(ContentItemType::ShopOffer).empty());
}

}  // namespace
}  // namespace norvo
