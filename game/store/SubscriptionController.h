#pragma once

#include "engine/core/Component.h"
#include "game/records/ProductTypes.h"

namespace quendle {

// Memberships. Only the start the rewards call is here, overridable and doing nothing: this
// build has no store to ask for a membership's details.
class SubscriptionController : public engine::Component {
public:
    virtual void StartSubscription(ProductTypes product) { (void)product; }
};

}  // namespace quendle
