#pragma once

#include "engine/di/Installer.h"

namespace norvo {

// Binds each module interface to one instance of its manager class, in the framework's order;
// the ad module (framework/ads), the analytics module (framework/analytics), the game-mod and
// economy modules (framework/economy_ui) and the UI module (framework/economy_ui/ui) are bound by
// their own libraries' installers, which callers add to the scene's extra installers.
class NorvoGameInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace norvo
