#pragma once

#include "framework/core/BasicModuleSettings.h"
#include "framework/core/DataManager.h"
#include "framework/core/ModuleSettingsInstaller.h"

namespace norvo {

// The data module's settings asset (assets/config/DataSettings.json): its module step.
using DataSettings = BasicModuleSettings<IDataSettings, "DataSettings", "Base">;
using DataSettingsInstaller = ModuleSettingsInstaller<DataSettings, IDataSettings, DataManager>;

}  // namespace norvo
