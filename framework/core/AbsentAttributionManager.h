#pragma once

#include "framework/core/AttributionModule.h"
#include "framework/core/IAttributionManager.h"
#include "framework/core/ModuleBase.h"

namespace norvo {

// The attribution module's binding while its library is not installed (framework/analytics/
// attribution binds the module): it implements the module contract and nothing more, so it never
// completes; consent changes nothing.
class AbsentAttributionManager : public ModuleBase<IAttributionSettings>,
                                 public IAttributionManager,
                                 public AttributionModule {
public:
    void SetConsent(bool isConsentGranted) override { (void)isConsentGranted; }
};

}  // namespace norvo
