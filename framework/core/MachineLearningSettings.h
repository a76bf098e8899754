#pragma once

#include <string_view>

#include "framework/core/BasicModuleSettings.h"
#include "framework/core/IMachineLearningManager.h"
#include "framework/core/ModuleContext.h"
#include "framework/core/ModuleSettingsInstaller.h"

namespace norvo {

// The player-modelling module's key and contexts: "Base", by name or by its number, is its one
// context; any other decimal number parses as a context but is not the current one.
struct MLModule {
    static constexpr std::string_view ModuleKey = "ml-module";
    using SupportedContextKeys = BaseModuleContext::SupportedContextKeys;

    static bool IsValidContext(std::string_view contextKey);
    static bool IsCurrentContext(std::string_view contextKey);
};

// The player-modelling module's settings asset (assets/config/MachineLearningSettings.json): its module step.
using MachineLearningSettings =
    BasicModuleSettings<IMachineLearningSettings, "MachineLearningSettings", "Base">;
using MachineLearningSettingsInstaller =
    ModuleSettingsInstaller<MachineLearningSettings, IMachineLearningSettings, MLModule>;

}  // namespace norvo
