#pragma once

#include "framework/core/ABTestingManager.h"
#include "framework/core/BasicModuleSettings.h"
#include "framework/core/ModuleSettingsInstaller.h"

namespace norvo {

// The A/B testing module's settings asset (assets/config/ABTestingSettings.json): its module step.
using ABTestingSettings = BasicModuleSettings<IABTestingSettings, "ABTestingSettings", "Base">;
using ABTestingSettingsInstaller =
    ModuleSettingsInstaller<ABTestingSettings, IABTestingSettings, ABTestingManager>;

}  // namespace norvo
