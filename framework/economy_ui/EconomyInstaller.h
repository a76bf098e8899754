#pragma once

#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"
#include "framework/economy_ui/GameEconomicsManager.h"
#include "framework/economy_ui/GameModManager.h"

namespace norvo {

// Binds the game-mod and economy modules for the framework's host; add it to the scene's extra
// installers.
class EconomyInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override {
        container.Unbind<IGameModManager>();
        container.BindSingle<GameModManager, IGameModManager>();
        container.Unbind<IGameEconomicsManager>();
        container.BindSingle<GameEconomicsManager, IGameEconomicsManager>();
    }
};

}  // namespace norvo
