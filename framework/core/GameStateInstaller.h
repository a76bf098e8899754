#pragma once

#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"
#include "framework/core/GameStateManager.h"

namespace norvo {

// Binds the game-state module for the framework's host; the host-module list adds it.
class GameStateInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override {
        container.Unbind<IGameStateManager>();
        container.BindSingle<GameStateManager, IGameStateManager>();
    }
};

}  // namespace norvo
