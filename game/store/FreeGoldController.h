#pragma once

#include "engine/core/Component.h"
#include "engine/event/Event.h"

namespace quendle {

// Free gold every six hours, as the store screens and the menu see it: the event the menu
// listens to (true when a claim was granted, or had already been; false on any other answer)
// and the calls the store screens make. The working controller of the starter scene overrides
// the calls; on its own this has no free gold to give: never claimable, and a claim sends
// nothing and raises nothing.
class FreeGoldController : public engine::Component {
public:
    engine::Event<bool> OnFreeGoldClaimed;

    // Seconds until the next claim, never below 0.
    virtual int GetRemainingTimestampToNextFreeGold() const { return 0; }
    virtual bool IsFreeGoldClaimable() const { return false; }
    // Asks the backend for the gold when a claim is due; otherwise does nothing.
    virtual void ClaimFreeGold() {}
};

}  // namespace quendle
