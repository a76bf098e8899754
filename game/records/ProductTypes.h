#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quendle {

// Store products; purchase requests name them by their member name.
enum class ProductTypes : std::int32_t {
    Gold1 = 0,
    Gold5 = 1,
    Gold10 = 2,
    Gold30 = 3,
    Gold150 = 4,
    Gold500 = 5,
    Gold1000 = 6,
    Gold2000 = 7,
    Gold4000 = 8,
    Gold8000 = 9,
    RemoveAds = 100,
    BeginnerBundle = 120,
    MasterBundle = 121,
    SuperBundle = 122,
    MegaBundle = 123,
    GiantBundle = 124,
    LegendaryBundle = 125,
    SubscriptionPackWeekly1 = 150,
    SubscriptionPackMonthly1 = 151,
    SubscriptionPackYearly1 = 152,
    SubscriptionPackWeekly2 = 153,
    SubscriptionPackMonthly2 = 154,
    SubscriptionPackYearly2 = 155,
};

// The member name; empty for a number that names no member.
std::string_view ToString(ProductTypes product);
std::optional<ProductTypes> ProductTypesFromName(std::string_view name);

}  // namespace quendle
