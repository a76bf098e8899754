#pragma once

#include <string_view>

#include "framework/core/IAnalyticsManager.h"
#include "framework/core/ModuleBase.h"
#include "framework/core/ModuleContext.h"

namespace norvo {

// Stands in for the module until it is built: it implements the module contract and nothing more,
// so it never completes; it is never ready to track and consent changes nothing.
class AnalyticsManager : public ModuleBase<IAnalyticsSettings>,
                         public IAnalyticsManager,
                         public BaseModuleContext {
public:
    static constexpr std::string_view ModuleKey = "analytics-module";

    bool IsReadyToTrack() const override { return false; }
    void SetConsent(bool isConsentGranted) override { (void)isConsentGranted; }
};

}  // namespace norvo
