#pragma once

#include <functional>
#include <optional>
#include <string>

#include "device/store/PlatformStore.h"
#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "game/records/ProductTypes.h"
#include "game/store/StoreCatalogue.h"

namespace quendle {

using StoreFailureReason = device::StoreFailureReason;

// The game's door to in-app purchases, as the screens and the rewards see it: the events of a
// purchase and the calls they make. The working controller of the starter scene overrides the
// calls; on its own this answers that there is no store (a restore answers false at once, a
// purchase does not start).
class PurchaseController : public engine::Component {
public:
    // (product type, product id, transaction id, receipt, ISO currency code, localised price,
    // already purchased), after a verified purchase was granted.
    using PurchaseItemSuccessfulDelegate =
        engine::Event<ProductTypes, const std::string&, const std::string&, const std::string&,
                      const std::string&, double, bool>;

    PurchaseItemSuccessfulDelegate OnPurchaseItemSucceed;
    engine::Event<> OnPurchaseInitialized;
    engine::Event<> OnPurchaseInitializeFailed;
    engine::Event<ProductTypes> OnPurchaseItemStarted;
    engine::Event<StoreFailureReason> OnPurchaseItemFailed;

    virtual void RestorePurchases(std::function<void(bool restored)> onComplete) {
        if (onComplete) {
            onComplete(false);
        }
    }
    virtual void BuyProduct(ProductTypes product) { (void)product; }
    virtual bool IsInitialized() const { return false; }
    virtual bool IsSubscriptionProduct(ProductTypes product) const {
        (void)product;
        return false;
    }
    // The store's own price text; empty while the store does not know the product.
    virtual std::string GetProductPriceString(const std::string& productId) const {
        (void)productId;
        return {};
    }
    // The catalogue row the store lists under that id; null when none does.
    virtual const StoreProduct* FindStoreProductFromProductId(const std::string& productId) const {
        (void)productId;
        return nullptr;
    }
    virtual std::optional<device::SubscriptionInfo> GetSubscriptionInfo(ProductTypes product) {
        (void)product;
        return std::nullopt;
    }
};

}  // namespace quendle
