/*
 * Checks ContentItemReader from JSON text to finished items, once with input that reads cleanly
 * and once with input full of mistakes. The first test covers authored values, defaults for absent
 * members and the naming of details. The second counts the error lines, checks their positions and
 * confirms that the valid neighbours survive.
 */
#include "framework/content/ContentItemReader.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "framework/content/ContentItemDetails.h"

namespace norvo {
namespace {

// The text must itself be well-formed JSON, as the parse result is unwrapped without a check. The
// fixed source name is the prefix that the error comparisons below expect.
ContentItemReader::Read ReadText(std::string_view text) {
    return ContentItemReader::FromJson(engine::Json::Parse(text).Value(),
                                       "GameModSettings.json: contentItems");
}

TEST(EconomyContentReader, ItemsKeepTheirDetailsFieldsDefaultsAndNames) {
    const auto read = ReadText(R"([
      {"itemName": "Gold", "itemID": 1, "itemTags": ["nvt_currency"], "itemDetails": [
        {"class": "AmountDetail", "defaultAmount": 250, "maxAmount": 9999},
        {"class": "IconDetail", "itemDetailTag": "shop", "itemIcon": "ui/gold", "name": "kept"}]},
      {"itemName": "Starter", "itemID": 5, "itemTags": ["nvt_shopoffer"], "itemDetails": [
        {"class": "UnlockDetail", "rules": [{"unlockRuleType": 5, "ruleItemId": 0, "ruleItemAmount": 1800000000}]},
        {"class": "PackageDetail", "items": [{"itemId": 3, "amount": 1}, {"itemId": 1, "amount": 50}]},
        {"class": "UIPanelDetail", "visibleStates": [1, 2], "childAlignment": 4, "padding": {"left": 3}}]}
    ])");
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(read.errors.empty()) << read.errors.front();
    ASSERT_EQ(read.items.size(), 2u);
    const NorvoContentItem& gold = *read.items[0];
    EXPECT_EQ(gold.ToString(), "(1) Gold");
    const AmountDetail* amount = gold.GetDetail<AmountDetail>();
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->defaultAmount, 250);
    // The JSON gives no minAmount, so the member initializer has to survive the read.
    EXPECT_EQ(amount->minAmount, INT_MIN);
    EXPECT_EQ(amount->maxAmount, 9999);
    // No "name" was authored, so this one is generated from the item's id and name, "notag" and
    // the class.
    EXPECT_EQ(amount->Name(), "1-Gold_notag-AmountDetail");
    // Looks the detail up by the text authored as "itemDetailTag".
    const IconDetail* icon = gold.GetDetail<IconDetail>("shop");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->itemIcon, "ui/gold");
    // An authored name takes the place of the generated one.
    EXPECT_EQ(icon->Name(), "kept");

    const NorvoContentItem& offer = *read.items[1];
    const UnlockDetail* unlock = offer.GetDetail<UnlockDetail>();
    ASSERT_NE(unlock, nullptr);
    ASSERT_EQ(unlock->rules.size(), 1u);
    // The JSON holds the number 5, so this fails if the enum is renumbered.
    EXPECT_EQ(unlock->rules[0].unlockRuleType, OfferUnlockRuleType::RequireCertainDate);
    EXPECT_EQ(unlock->rules[0].ruleItemAmount, 1800000000);
    ASSERT_EQ(offer.GetDetail<PackageDetail>()->items.size(), 2u);
    EXPECT_EQ(offer.GetDetail<PackageDetail>()->items[1].amount, 50);
    const UIPanelDetail* panel = offer.GetDetail<UIPanelDetail>();
    // Authored as the number 4, which ties the TextAnchor values to the data as well.
    EXPECT_EQ(panel->childAlignment, engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(panel->padding.left, 3);
    EXPECT_EQ(panel->visibleStates, (std::vector<int>{1, 2}));
}

TEST(EconomyContentReader, WhatCannotBeReadGivesOneLineEachAndIsSkipped) {
    const auto read = ReadText(R"([
      {"itemName": "Gold", "itemID": 1, "itemDetails": [
        {"class": "SparkleDetail"},
        {"class": "PriceDetail", "amount": "ten"},
        {"class": "PriceDetail", "colour": 3},
        {"itemIcon": "x"},
        {"class": "PriceDetail", "amount": 10}]},
      7,
      {"itemName": 12},
      {"itemID": 4}
    ])");
    // Four of Gold's five details fail, then the bare 7 and the item with a numeric name: 4 + 1 +
    // 1 = 6.
    ASSERT_EQ(read.errors.size(), 6u);
    EXPECT_EQ(read.errors[0],
              "GameModSettings.json: contentItems[0] (1) Gold: itemDetails[0]: unknown detail class "
              "\"SparkleDetail\"; the detail is skipped");
    // Compares only up to the member name, because the words after it come from the JSON codec.
    EXPECT_NE(read.errors[1].find("itemDetails[1]: PriceDetail: amount: "), std::string::npos)
        << read.errors[1];
    EXPECT_NE(read.errors[2].find("itemDetails[2]: PriceDetail: colour: unknown member"), std::string::npos);
    EXPECT_NE(read.errors[3].find("itemDetails[3]: names no detail class"), std::string::npos);
    EXPECT_EQ(read.errors[4],
              "GameModSettings.json: contentItems[1]: expected an object, found number; "
              "the item is skipped");
    EXPECT_NE(read.errors[5].find("contentItems[2]: itemName: "), std::string::npos) << read.errors[5];
    // Gold stays despite its four bad details, and so does the entry that gives nothing but an id.
    ASSERT_EQ(read.items.size(), 2u);
    // Only the last of the five authored details is left, so it moves from index 4 to index 0.
    ASSERT_EQ(read.items[0]->ItemDetails().size(), 1u);
    EXPECT_EQ(read.items[0]->GetDetail<PriceDetail>()->amount, 10);
    EXPECT_EQ(read.items[1]->ToString(), "(4) Test");

    // An object in place of the array gives one error for the whole input.
    EXPECT_EQ(ReadText(R"({"itemID": 1})").errors.size(), 1u);
}

}  // namespace
}  // namespace norvo
