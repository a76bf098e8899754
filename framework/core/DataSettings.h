#pragma once

#include <string_view>

#include "framework/core/BasicModuleSettings.h"
#include "framework/core/IDataManager.h"
#include "framework/core/ModuleContext.h"
#include "framework/core/ModuleSettingsInstaller.h"

namespace norvo {

// The data module's key and contexts, for the framework's module factory and installers.
struct DataModule : BaseModuleContext {
    static constexpr std::string_view ModuleKey = "data-module";
};

// The data module's settings asset (assets/config/DataSettings.json): its module step.
using DataSettings = BasicModuleSettings<IDataSettings, "DataSettings", "Base">;
using DataSettingsInstaller = ModuleSettingsInstaller<DataSettings, IDataSettings, DataModule>;

}  // namespace norvo
