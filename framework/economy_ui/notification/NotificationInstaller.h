#pragma once

#include <memory>

#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"
#include "framework/core/NotificationInitializer.h"
#include "framework/economy_ui/notification/NotificationInitializer.h"

namespace NorvoExternals::NorvoNotification {

// Puts the add-on's start in the host's notification hook for as long as the host's container
// holds this installer; add it to the scene's extra installers. It binds nothing.
class NotificationInstaller final : public engine::Installer {
public:
    NotificationInstaller()
        : _start(norvo::NotificationInitializer::Hook().Register(&NotificationInitializer::Init)) {}
    void InstallBindings(engine::DiContainer&) override {}

private:
    std::shared_ptr<const norvo::AddOnHook::Start> _start;
};

}  // namespace NorvoExternals::NorvoNotification
