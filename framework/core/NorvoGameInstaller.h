#pragma once

#include "engine/di/Installer.h"

namespace norvo {

// Binds the host's stand-ins for the modules a build may leave out (attribution, UI), which their
// libraries' installers replace. Every other module is bound by its own library's installer, which
// callers add to the scene's extra installers (framework/composition lists them all; the
// host-required ones below the feature modules are in framework/host_modules).
class NorvoGameInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace norvo
