#pragma once

#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"
#include "framework/ads/AdManager.h"

namespace norvo {

// Binds the ad module for the framework's host; add it to the scene's extra installers.
class AdsInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override {
        container.Unbind<IAdManager>();
        container.BindSingle<AdManager, IAdManager>();
    }
};

}  // namespace norvo
