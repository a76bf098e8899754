#pragma once

#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"
#include "framework/ads/modelling/MachineLearningManager.h"

namespace norvo {

// Binds the player-modelling module for the framework's host; add it to the scene's extra installers.
class MachineLearningInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override {
        container.Unbind<IMachineLearningManager>();
        container.BindSingle<MachineLearningManager, IMachineLearningManager>();
    }
};

}  // namespace norvo
