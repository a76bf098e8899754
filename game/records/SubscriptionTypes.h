/*
 * Numbers plans by price group and period; each expensive plan is its cheap counterpart plus 3.
 */
#pragma once

#include <cstdint>

namespace quendle {

enum class SubscriptionTypes : std::uint8_t {
    None = 0,
    SubscriptionWeeklyCheap = 1,
    SubscriptionMonthlyCheap = 2,
    SubscriptionYearlyCheap = 3,
    SubscriptionWeeklyExpensive = 4,
    SubscriptionMonthlyExpensive = 5,
    SubscriptionYearlyExpensive = 6,
};

}  // namespace quendle
