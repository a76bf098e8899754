/*
 * Builds the store catalogue from one constant table: each row becomes a StoreProduct, paired with
 * its product type as the key. The table's order becomes the vector's order, so moving a row moves
 * the product for everything that walks the list. Nothing is cached; each call builds a new vector
 * that the caller owns.
 */
#include "game/store/StoreCatalogue.h"

namespace quendle {

StoreProducts MakeStoreProducts() {
    struct Row {
        ProductTypes type;
        StoreProductKind kind;
        const char* name;
        int quantity;
        bool oneTimeOnly;
        const char* suffix;
    };
    using enum ProductTypes;
    constexpr auto Consumable = StoreProductKind::Consumable;
    constexpr auto Subscription = StoreProductKind::Subscription;
    // The number in an enumerator is not the amount sold: Gold5 carries quantity 550, while
    // Gold150 carries 150. Bundles, subscriptions and the ad removal carry 1, so the quantity is
    // an amount of gold only in the Gold rows. BeginnerBundle is a consumable with oneTimeOnly
    // set, so neither column can be worked out from the other.
    static constexpr Row Rows[] = {
        {Gold1, Consumable, "100 Gold", 100, false, "gold1"},
        {Gold5, Consumable, "550 Gold", 550, false, "gold5"},
        {Gold10, Consumable, "1150 Gold", 1150, false, "gold10"},
        {Gold30, Consumable, "3600 Gold", 3600, false, "gold30"},
        {Gold150, Consumable, "150 Gold", 150, false, "gold150"},
        {Gold500, Consumable, "500 Gold", 500, false, "gold500"},
        {Gold1000, Consumable, "1000 Gold", 1000, false, "gold1000"},
        {Gold2000, Consumable, "2000 Gold", 2000, false, "gold2000"},
        {Gold4000, Consumable, "4000 Gold", 4000, false, "gold4000"},
        {Gold8000, Consumable, "8000 Gold", 8000, false, "gold8000"},
        {RemoveAds, StoreProductKind::NonConsumable, "Remove Ads", 1, true, "removeads"},
        {BeginnerBundle, Consumable, "Beginner's Bundle", 1, true, "beginnerbundle"},
        {MasterBundle, Consumable, "Master Bundle", 1, false, "masterbundle"},
        {SuperBundle, Consumable, "Super Bundle", 1, false, "superbundle"},
        {MegaBundle, Consumable, "Mega Bundle", 1, false, "megabundle"},
        {GiantBundle, Consumable, "Giant Bundle", 1, false, "giantbundle"},
        {LegendaryBundle, Consumable, "Legendary Bundle", 1, false, "legendarybundle"},
        {SubscriptionPackWeekly1, Subscription, "Subscription Pack Weekly 1", 1, true, "subscriptionweekly1"},
        {SubscriptionPackMonthly1, Subscription, "Subscription Pack Monthly 1", 1, true,
         "subscriptionmonthly1"},
        {SubscriptionPackYearly1, Subscription, "Subscription Pack Yearly 1", 1, true, "subscriptionyearly1"},
        {SubscriptionPackWeekly2, Subscription, "Subscription Pack Weekly 2", 1, true, "subscriptionweekly2"},
        {SubscriptionPackMonthly2, Subscription, "Subscription Pack Monthly 2", 1, true,
         "subscriptionmonthly2"},
        {SubscriptionPackYearly2, Subscription, "Subscription Pack Yearly 2", 1, true, "subscriptionyearly2"},
    };
    StoreProducts products;
    for (const Row& row : Rows) {
        // The same id goes in for Apple and for Google: the suffix "gold5" gives "quendle.gold5"
        // in both.
        const std::string id = std::string("quendle.") + row.suffix;
        products.emplace_back(
            row.type, StoreProduct(row.type, row.kind, row.name, row.quantity, row.oneTimeOnly, id, id));
    }
    return products;
}

}  // namespace quendle
