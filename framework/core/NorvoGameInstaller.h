#pragma once

#include "engine/di/Installer.h"

namespace norvo {

// Binds each module interface to one instance of its manager class, in the framework's order.
class NorvoGameInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace norvo
