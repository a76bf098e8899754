#pragma once

#include "engine/di/Installer.h"

namespace norvo {

// Binds each module interface to one instance of its manager class, in the framework's order;
// the ad and analytics modules are bound by their own libraries' installers (framework/ads,
// framework/analytics), which callers add to the scene's extra installers.
class NorvoGameInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace norvo
