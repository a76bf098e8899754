#pragma once

#include "engine/di/Installer.h"

namespace norvo {

// Binds each module interface to one instance of its manager class, in the framework's order;
// the ad module is bound by its own library's installer (framework/ads), which callers add to the
// scene's extra installers.
class NorvoGameInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace norvo
