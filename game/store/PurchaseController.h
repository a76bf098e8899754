#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "game/records/ProductTypes.h"

namespace quendle {

// The store's purchases. Only what the settings popup and the debug options ask for is here,
// overridable; this build has no store, so a restore answers at once that nothing was restored
// and a purchase does not start.
class PurchaseController : public engine::Component {
public:
    virtual void RestorePurchases(std::function<void(bool restored)> onComplete) {
        if (onComplete) {
            onComplete(false);
        }
    }
    virtual void BuyProduct(ProductTypes product) { (void)product; }
};

}  // namespace quendle
