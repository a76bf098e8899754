#pragma once

#include "framework/core/AnalyticsManager.h"
#include "framework/core/BasicModuleSettings.h"
#include "framework/core/ModuleSettingsInstaller.h"

namespace norvo {

// The analytics module's settings asset (assets/config/AnalyticsSettings.json): its module step.
using AnalyticsSettings = BasicModuleSettings<IAnalyticsSettings, "AnalyticsSettings", "Base">;
using AnalyticsSettingsInstaller =
    ModuleSettingsInstaller<AnalyticsSettings, IAnalyticsSettings, AnalyticsManager>;

}  // namespace norvo
