#pragma once

#include <memory>

#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"
#include "framework/core/AutoQualityInitializer.h"
#include "framework/economy_ui/auto_quality/NorvoAutoQualityInitializer.h"

namespace NorvoExternals::NorvoAutoQuality {

// Puts the add-on's start in the host's hook for as long as the host's container holds this
// installer; add it to the scene's extra installers. It binds nothing.
class AutoQualityInstaller final : public engine::Installer {
public:
    AutoQualityInstaller()
        : _start(norvo::AutoQualityInitializer::Hook().Register(
              &NorvoAutoQualityInitializer::StartWhenEnabled)) {}
    void InstallBindings(engine::DiContainer&) override {}

private:
    std::shared_ptr<const norvo::AddOnHook::Start> _start;
};

}  // namespace NorvoExternals::NorvoAutoQuality
