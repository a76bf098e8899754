/*
 * Checks the conversions between enum values and their names for TrackerTypes and ProductTypes.
 * Both must match text exactly and answer an unknown input with an empty name or nullopt.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "game/records/ProductTypes.h"
#include "game/records/TrackerTypes.h"

namespace quendle {
namespace {

// Wrong case, stray spaces, empty text and a bare number must all be refused, so "2" does not
// select a member by its value.
TEST(TrackerTypes, NamesMatchExactlyCaseIncluded) {
    struct Case {
        std::string_view text;
        std::optional<TrackerTypes> expected;
    };
    for (const Case& c :
         {Case{"None", TrackerTypes::None}, Case{"Organic", TrackerTypes::Organic},
          Case{"Google", TrackerTypes::Google}, Case{"Facebook", TrackerTypes::Facebook},
          Case{"google", std::nullopt}, Case{"GOOGLE", std::nullopt}, Case{" Google", std::nullopt},
          Case{"Google ", std::nullopt}, Case{"", std::nullopt}, Case{"2", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TrackerTypesFromName(c.text), c.expected);
    }
    EXPECT_EQ(ToString(TrackerTypes::Google), "Google");
    EXPECT_EQ(ToString(static_cast<TrackerTypes>(9)), "");
}

TEST(ProductTypes, NamesRoundTripAndGapsNameNothing) {
    // Starts below the first member, 0, and ends above the last, 155, so both outer edges and the
    // gaps are visited.
    for (int number = -1; number <= 160; ++number) {
        const auto product = static_cast<ProductTypes>(number);
        const std::string_view name = ToString(product);
        // Unnamed numbers are skipped, so the loop alone would pass if every name were empty; the
        // fixed checks below rule that out.
        if (!name.empty()) {
            EXPECT_EQ(ProductTypesFromName(name), product);
        }
    }
    EXPECT_EQ(ToString(ProductTypes::SubscriptionPackYearly2), "SubscriptionPackYearly2");
    EXPECT_EQ(static_cast<int>(ProductTypes::SubscriptionPackWeekly1), 150);
    EXPECT_EQ(ToString(static_cast<ProductTypes>(10)), "");
    EXPECT_EQ(ProductTypesFromName("gold5"), std::nullopt);
}

}  // namespace
}  // namespace quendle
