#pragma once

#include "engine/event/Event.h"
#include "engine/routine/Routine.h"
#include "framework/core/ConsentTypes.h"
#include "framework/core/IModule.h"

namespace norvo {

class IConsentSettings {
public:
    virtual ~IConsentSettings() = default;
};

// The consent module: when the player is asked, and where the answer goes.
class IConsentManager : public virtual IModule {
public:
    // Raised at the end of every ApplyConsent: reason, the ad module's applicability, analytics
    // consent, ad consent.
    using ConsentAppliedEvent = engine::Event<ConsentChangeReason, ConsentApplicability, bool, bool>;

    virtual ConsentAppliedEvent& ConsentApplied() = 0;
    // A routine for the framework host: applies the stored acceptance at once, or opens the
    // consent pop-up and applies full consent once the player has accepted it.
    virtual engine::Routine RequestConsent() = 0;
    virtual void ApplyConsent(ConsentChangeReason reason, bool isAnalyticsConsentOn,
                              bool isAdvertisementConsentOn, bool forceApplyAd) = 0;
};

}  // namespace norvo
