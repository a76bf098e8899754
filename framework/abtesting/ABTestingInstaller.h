#pragma once

#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"
#include "framework/abtesting/ABTestingManager.h"

namespace norvo {

// Binds the A/B testing module for the framework's host; the host-module list adds it.
class ABTestingInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override {
        container.Unbind<IABTestingManager>();
        container.BindSingle<ABTestingManager, IABTestingManager>();
    }
};

}  // namespace norvo
