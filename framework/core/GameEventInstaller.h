#pragma once

#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"
#include "framework/core/GameEventManager.h"

namespace norvo {

// Binds the game-event module for the framework's host; the host-module list adds it.
class GameEventInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override {
        container.Unbind<IGameEventManager>();
        container.BindSingle<GameEventManager, IGameEventManager>();
    }
};

}  // namespace norvo
