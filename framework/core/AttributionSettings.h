#pragma once

#include "framework/core/AttributionManager.h"
#include "framework/core/BasicModuleSettings.h"
#include "framework/core/ModuleSettingsInstaller.h"

namespace norvo {

// The attribution module's settings asset (assets/config/AttributionSettings.json): its module step.
using AttributionSettings = BasicModuleSettings<IAttributionSettings, "AttributionSettings", "Base">;
using AttributionSettingsInstaller =
    ModuleSettingsInstaller<AttributionSettings, IAttributionSettings, AttributionManager>;

}  // namespace norvo
