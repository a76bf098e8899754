#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/di/Installer.h"
#include "framework/analytics/AnalyticsInstaller.h"

namespace norvo {

// The framework's modules and add-ons, each bound by an installer of its own library.
enum class FrameworkModule {
    Ads,
    Economy,
    UI,
    Analytics,
    Attribution,
    MachineLearning,
    Notification,
    AutoQuality,
    GameEconomics,
};

// The feature modules for which the host binds no stand-in of its own: every start binds them (or
// a test's stand-ins in their place), beside the host modules below them (HostModuleInstallers).
inline constexpr std::initializer_list<FrameworkModule> HostRequiredModules = {
    FrameworkModule::Ads, FrameworkModule::Economy, FrameworkModule::Analytics,
    FrameworkModule::MachineLearning};

// Every module's installer, in the order the framework binds them, for the scene's extra
// installers: the host modules (framework/host_modules), then the feature modules; the analytics
// module is offered the given adaptor kinds (none: no adaptors). A new feature module adds its
// installer to this list and nowhere else.
std::vector<std::shared_ptr<engine::Installer>> FrameworkModuleInstallers(
    AnalyticsAdaptorKinds analyticsAdaptors = {});

// The host modules' installers and those of the chosen feature modules only, in the same order (a
// test binds fewer, or its own stand-ins beside them).
std::vector<std::shared_ptr<engine::Installer>> FrameworkModuleInstallers(
    std::vector<FrameworkModule> only, AnalyticsAdaptorKinds analyticsAdaptors = {});

}  // namespace norvo
