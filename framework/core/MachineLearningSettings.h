#pragma once

#include "framework/core/BasicModuleSettings.h"
#include "framework/core/MachineLearningManager.h"
#include "framework/core/ModuleSettingsInstaller.h"

namespace norvo {

// The player-modelling module's settings asset (assets/config/MachineLearningSettings.json): its module step.
using MachineLearningSettings =
    BasicModuleSettings<IMachineLearningSettings, "MachineLearningSettings", "Base">;
using MachineLearningSettingsInstaller =
    ModuleSettingsInstaller<MachineLearningSettings, IMachineLearningSettings, MachineLearningManager>;

}  // namespace norvo
