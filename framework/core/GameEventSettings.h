#pragma once

#include "framework/core/BasicModuleSettings.h"
#include "framework/core/GameEventManager.h"
#include "framework/core/ModuleSettingsInstaller.h"

namespace norvo {

// The game-event module's settings asset (assets/config/GameEventSettings.json): its module step.
using GameEventSettings = BasicModuleSettings<IGameEventSettings, "GameEventSettings", "Base">;
using GameEventSettingsInstaller =
    ModuleSettingsInstaller<GameEventSettings, IGameEventSettings, GameEventManager>;

}  // namespace norvo
