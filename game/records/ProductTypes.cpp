/*
 * Translates store products to their member names and back through one shared table. Both
 * directions scan it from the front and stop at the first match, so values and names must each
 * stay unique.
 */
#include "game/records/ProductTypes.h"

#include <array>
#include <utility>

namespace quendle {
namespace {

// The size must equal the number of rows. A larger one adds zeroed rows of Gold1 with an empty
// name, and an empty text would then find Gold1.
constexpr std::array<std::pair<ProductTypes, std::string_view>, 23> Names{{
    {ProductTypes::Gold1, "Gold1"},
    {ProductTypes::Gold5, "Gold5"},
    {ProductTypes::Gold10, "Gold10"},
    {ProductTypes::Gold30, "Gold30"},
    {ProductTypes::Gold150, "Gold150"},
    {ProductTypes::Gold500, "Gold500"},
    {ProductTypes::Gold1000, "Gold1000"},
    {ProductTypes::Gold2000, "Gold2000"},
    {ProductTypes::Gold4000, "Gold4000"},
    {ProductTypes::Gold8000, "Gold8000"},
    {ProductTypes::RemoveAds, "RemoveAds"},
    {ProductTypes::BeginnerBundle, "BeginnerBundle"},
    {ProductTypes::MasterBundle, "MasterBundle"},
    {ProductTypes::SuperBundle, "SuperBundle"},
    {ProductTypes::MegaBundle, "MegaBundle"},
    {ProductTypes::GiantBundle, "GiantBundle"},
    {ProductTypes::LegendaryBundle, "LegendaryBundle"},
    {ProductTypes::SubscriptionPackWeekly1, "SubscriptionPackWeekly1"},
    {ProductTypes::SubscriptionPackMonthly1, "SubscriptionPackMonthly1"},
    {ProductTypes::SubscriptionPackYearly1, "SubscriptionPackYearly1"},
    {ProductTypes::SubscriptionPackWeekly2, "SubscriptionPackWeekly2"},
    {ProductTypes::SubscriptionPackMonthly2, "SubscriptionPackMonthly2"},
    {ProductTypes::SubscriptionPackYearly2, "SubscriptionPackYearly2"},
}};

}  // namespace

// The returned view points at a string literal from the table, so it stays valid for the whole
// run.
std::string_view ToString(ProductTypes product) {
    for (const auto& [value, name] : Names) {
        if (value == product) {
            return name;
        }
    }
    return {};
}

// The comparison is exact: "Gold5" gives value 1, while "gold5" reaches the end and gives nullopt.
std::optional<ProductTypes> ProductTypesFromName(std::string_view name) {
    for (const auto& [value, text] : Names) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace quendle
