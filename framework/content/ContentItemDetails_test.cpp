/*
 * Pins the validation codes of the detail classes and the integer arithmetic of PayoutContentItem.
 * Most cases are table rows that go through CodeOf, which checks the verdict and hands back the
 * code for comparison. Where several rules fail at once, the rows fix which code wins. The reward
 * test changes a lookup shared by the whole process, so it has to restore the empty state before
 * it ends.
 */
#include "framework/content/ContentItemDetails.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "framework/content/ContentItem.h"

namespace norvo {
namespace {

template <class T>
DetailErrorCode CodeOf(const T& detail, bool expectedValid) {
    // Starts as Unknown so that an IsValid that never writes the code shows up as a mismatch
    // instead of passing for None.
    DetailErrorCode code = DetailErrorCode::Unknown;
    EXPECT_EQ(detail.IsValid(code), expectedValid);
    // Both overloads must give the same verdict.
    EXPECT_EQ(detail.IsValid(), expectedValid);
    return code;
}

TEST(EconomyDetailRules, AmountPriceCategoryIconAndPrefabRules) {
    struct Amount {
        int defaultAmount, minAmount, maxAmount;
        DetailErrorCode code;
    };
    // The row with 100 in 5 to 3 breaks two rules, as 100 is also above the maximum, and still
    // expects MinBiggerThanMax. The last two rows show that a default equal to a bound is
    // accepted.
    const Amount amounts[] = {
        {0, INT_MIN, INT_MAX, DetailErrorCode::None},
        {4, 5, 3, DetailErrorCode::MinBiggerThanMax},
        {100, 5, 3, DetailErrorCode::MinBiggerThanMax},
        {11, 0, 10, DetailErrorCode::DefaultBiggerThanMax},
        {-1, 0, 10, DetailErrorCode::MinBiggerThanDefault},
        {10, 0, 10, DetailErrorCode::None},
        {3, 3, 3, DetailErrorCode::None},
    };
    for (const Amount& a : amounts) {
        AmountDetail detail;
        detail.defaultAmount = a.defaultAmount;
        detail.minAmount = a.minAmount;
        detail.maxAmount = a.maxAmount;
        EXPECT_EQ(CodeOf(detail, a.code == DetailErrorCode::None), a.code)
            << a.defaultAmount << " " << a.minAmount;
    }
    // Leaves the fields untouched, so this pins the member initializers themselves.
    EXPECT_EQ(CodeOf(AmountDetail(), true), DetailErrorCode::None);

    PriceDetail price;
    EXPECT_EQ(CodeOf(price, true), DetailErrorCode::None);
    price.amount = -1;
    EXPECT_EQ(CodeOf(price, false), DetailErrorCode::InvalidAmount);

    ShopCategoryDetail category;
    EXPECT_EQ(CodeOf(category, true), DetailErrorCode::None);
    category.categoryId = -1;
    EXPECT_EQ(CodeOf(category, false), DetailErrorCode::InvalidShopCategoryId);

    IconDetail icon;
    EXPECT_EQ(CodeOf(icon, false), DetailErrorCode::MissingIcon);
    icon.itemIcon = "ui/coin";
    EXPECT_EQ(CodeOf(icon, true), DetailErrorCode::None);

    PrefabDetail prefab;
    EXPECT_EQ(CodeOf(prefab, false), DetailErrorCode::MissingPrefab);
    prefab.prefab = "ShopPanel";
    EXPECT_EQ(CodeOf(prefab, true), DetailErrorCode::None);

    // Neither class overrides IsValid, so these two lines check the inherited answer.
    EXPECT_EQ(CodeOf(UnlockDetail(), true), DetailErrorCode::None);
    EXPECT_EQ(CodeOf(RibbonDetail(), true), DetailErrorCode::None);
}

TEST(EconomyDetailRules, ThePanelsLastFailingTestDecidesAndNoVisibleStateOverridesAll) {
    struct Case {
        float start, end;
        std::vector<int> states;
        DetailErrorCode code;
    };
    // Rows with two failures show the order of the tests. 1.5 to 1.0 is both reversed and too high
    // at the start and gives StartOverflows, so the order test comes earlier. -0.5 to -0.2 is too
    // low at both ends and gives EndUnderflows, so the end is tested after the start.
    const Case cases[] = {
        {0.0f, 1.0f, {1}, DetailErrorCode::None},
        {-0.1f, 1.2f, {1}, DetailErrorCode::EndOverflows},
        {0.5f, 0.5f, {1}, DetailErrorCode::StartBiggerThanEnd},
        {1.5f, 1.0f, {1}, DetailErrorCode::StartOverflows},
        {-0.5f, 0.5f, {1}, DetailErrorCode::StartUnderflows},
        {-0.5f, -0.2f, {1}, DetailErrorCode::EndUnderflows},
        {0.0f, 1.0f, {}, DetailErrorCode::NoVisibleStates},
        {-0.1f, 1.2f, {}, DetailErrorCode::NoVisibleStates},
    };
    for (const Case& c : cases) {
        UIPanelDetail panel;
        panel.startPercentage = c.start;
        panel.endPercentage = c.end;
        panel.visibleStates = c.states;
        EXPECT_EQ(CodeOf(panel, c.code == DetailErrorCode::None), c.code) << c.start << " " << c.end;
    }
}

TEST(EconomyDetailRules, ARewardIsValidOnlyForACurrencyOrInventoryItemOfTheModule) {
    // std::less<> lets find take the string_view directly, without building a std::string. Hat
    // lists its inventory tag second, so the check must look past the first tag.
    const std::map<std::string, std::vector<std::string>, std::less<>> items{
        {"Gold", {"nvt_currency"}}, {"Hat", {"premium", "nvt_inventory"}}, {"Shop", {"nvt_shopoffer"}}};
    RewardDetail reward;
    reward.rewardedItemName = "Gold";
    // Has to run before SetItemLookup and relies on no other test leaving a lookup installed.
    EXPECT_EQ(CodeOf(reward, false), DetailErrorCode::InvalidRewardId);  // no module runs
    RewardDetail::SetItemLookup([&items](std::string_view name) -> const std::vector<std::string>* {
        const auto it = items.find(name);
        return it != items.end() ? &it->second : nullptr;
    });
    // Shop is found but has neither accepted tag, while Ghost is not found at all; both end in the
    // same code.
    const std::pair<std::string, bool> cases[] = {
        {"Gold", true}, {"Hat", true}, {"Shop", false}, {"Ghost", false}};
    for (const auto& [name, valid] : cases) {
        reward.rewardedItemName = name;
        EXPECT_EQ(CodeOf(reward, valid), valid ? DetailErrorCode::None : DetailErrorCode::InvalidRewardId)
            << name;
    }
    // The lambda refers to the local map, so leaving it installed would let later calls read a
    // destroyed object.
    RewardDetail::SetItemLookup({});
}

TEST(EconomyDetailRules, ExpectedValuesTruncateTowardZeroIn32Bits) {
    struct Case {
        int minAmount, maxAmount, unitValue, expected;
    };
    // The sum is multiplied before it is halved: (1 + 2) * 3 = 9 gives 4, where halving first
    // would give 3. -3 halves to -1, not -2. INT_MAX + 1 wraps to INT_MIN, whose half is the last
    // expected value.
    const Case cases[] = {
        {1, 2, 3, 4}, {-3, 0, 1, -1}, {0, 0, 9, 0}, {10, 30, 5, 100}, {INT_MAX, 1, 1, INT_MIN / 2},
    };
    for (const Case& c : cases) {
        PayoutContentItem item;
        item.minAmount = c.minAmount;
        item.maxAmount = c.maxAmount;
        item.unitValue = c.unitValue;
        EXPECT_EQ(item.GetExpectedValue(), c.expected) << c.minAmount << " " << c.maxAmount;
    }
}

}  // namespace
}  // namespace norvo
