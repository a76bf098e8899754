#pragma once

#include "framework/core/BasicModuleSettings.h"
#include "framework/core/GameEconomicsManager.h"
#include "framework/core/ModuleSettingsInstaller.h"

namespace norvo {

// The economy module's settings asset (assets/config/GameEconomicsSettings.json): its module step.
using GameEconomicsSettings = BasicModuleSettings<IGameEconomicsSettings, "GameEconomicsSettings", "Base">;
using GameEconomicsSettingsInstaller =
    ModuleSettingsInstaller<GameEconomicsSettings, IGameEconomicsSettings, GameEconomicsManager>;

}  // namespace norvo
