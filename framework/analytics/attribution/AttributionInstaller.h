#pragma once

#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"
#include "framework/analytics/attribution/AttributionManager.h"

namespace norvo {

// Binds the attribution module for the framework's host in place of the core's absent one; add
// it to the scene's extra installers.
class AttributionInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override {
        container.Unbind<IAttributionManager>();
        container.BindSingle<AttributionManager, IAttributionManager>();
    }
};

}  // namespace norvo
