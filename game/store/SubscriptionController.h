#pragma once

#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "game/records/ProductTypes.h"

namespace quendle {

// Memberships, as the rewards and the membership screens see them: the events and the start the
// purchase grant calls. The working controller of the starter scene overrides the start; on its
// own this does nothing, having no store to ask for a membership's details.
class SubscriptionController : public engine::Component {
public:
    // A membership started with a known end time.
    engine::Event<> SubscriptionStarted;
    engine::Event<> SubscriptionEnded;
    engine::Event<> SubscriptionOfferPopupClosed;

    virtual void StartSubscription(ProductTypes product) { (void)product; }
};

}  // namespace quendle
