#pragma once

#include "framework/core/BasicModuleSettings.h"
#include "framework/core/GameStateManager.h"
#include "framework/core/ModuleSettingsInstaller.h"

namespace norvo {

// The game-state module's settings asset (assets/config/GameStateSettings.json): its module step.
using GameStateSettings = BasicModuleSettings<IGameStateSettings, "GameStateSettings", "Base">;
using GameStateSettingsInstaller =
    ModuleSettingsInstaller<GameStateSettings, IGameStateSettings, GameStateManager>;

}  // namespace norvo
