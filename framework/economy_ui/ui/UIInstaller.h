#pragma once

#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"
#include "framework/economy_ui/ui/UIManager.h"

namespace norvo {

// Binds the UI module for the framework's host in place of the core's stand-in; add it to the
// scene's extra installers.
class UIInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override {
        container.Unbind<IUIManager>();
        container.BindSingle<UIManager, IUIManager>();
    }
};

}  // namespace norvo
