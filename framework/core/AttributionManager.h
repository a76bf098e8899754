#pragma once

#include <string_view>

#include "framework/core/IAttributionManager.h"
#include "framework/core/ModuleBase.h"
#include "framework/core/ModuleContext.h"

namespace norvo {

// Stands in for the module until it is built: it implements the module contract and nothing more,
// so it never completes; consent changes nothing.
class AttributionManager : public ModuleBase<IAttributionSettings>,
                           public IAttributionManager,
                           public BaseModuleContext {
public:
    static constexpr std::string_view ModuleKey = "attribution-module";

    void SetConsent(bool isConsentGranted) override { (void)isConsentGranted; }
};

}  // namespace norvo
