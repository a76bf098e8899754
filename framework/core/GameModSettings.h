#pragma once

#include "framework/core/BasicModuleSettings.h"
#include "framework/core/GameModManager.h"
#include "framework/core/ModuleSettingsInstaller.h"

namespace norvo {

// The game-mod module's settings asset (assets/config/GameModSettings.json): its module step.
using GameModSettings = BasicModuleSettings<IGameModSettings, "GameModSettings", "Base">;
using GameModSettingsInstaller = ModuleSettingsInstaller<GameModSettings, IGameModSettings, GameModManager>;

}  // namespace norvo
