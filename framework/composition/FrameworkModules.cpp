/*
 * Builds the list of installers a framework scene binds: the host modules' first, then those of
 * the chosen feature modules in the order of one table. Each table entry holds a function instead
 * of an installer, so only chosen modules have theirs created.
 */
#include "framework/composition/FrameworkModules.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "framework/ads/AdsInstaller.h"
#include "framework/ads/modelling/MachineLearningInstaller.h"
#include "framework/analytics/attribution/AttributionInstaller.h"
#include "framework/economy_ui/EconomyInstaller.h"
#include "framework/economy_ui/auto_quality/AutoQualityInstaller.h"
#include "framework/economy_ui/notification/NotificationInstaller.h"
#include "framework/economy_ui/older_economics/GameEconomicsInitializer.h"
#include "framework/economy_ui/ui/UIInstaller.h"
#include "framework/host_modules/HostModules.h"

namespace norvo {
namespace {

using MakeInstaller = std::function<std::shared_ptr<engine::Installer>(AnalyticsAdaptorKinds&)>;

// Adapts an installer without constructor arguments to the table's signature by ignoring the
// adaptor kinds.
template <class TInstaller>
MakeInstaller Plain() {
    return [](AnalyticsAdaptorKinds&) { return std::make_shared<TInstaller>(); };
}

}  // namespace

std::vector<std::shared_ptr<engine::Installer>> FrameworkModuleInstallers(
    AnalyticsAdaptorKinds analyticsAdaptors) {
    return FrameworkModuleInstallers({}, std::move(analyticsAdaptors));
}

// An empty choice is every module: the form above.
std::vector<std::shared_ptr<engine::Installer>> FrameworkModuleInstallers(
    std::vector<FrameworkModule> only, AnalyticsAdaptorKinds analyticsAdaptors) {
    // This order decides the binding order; the order of the names in `only` has no effect.
    const std::pair<FrameworkModule, MakeInstaller> modules[] = {
        {FrameworkModule::Ads, Plain<AdsInstaller>()},
        {FrameworkModule::Economy, Plain<EconomyInstaller>()},
        {FrameworkModule::UI, Plain<UIInstaller>()},
        {FrameworkModule::Analytics,
         [](AnalyticsAdaptorKinds& kinds) { return std::make_shared<AnalyticsInstaller>(std::move(kinds)); }},
        {FrameworkModule::Attribution, Plain<AttributionInstaller>()},
        {FrameworkModule::MachineLearning, Plain<MachineLearningInstaller>()},
        {FrameworkModule::Notification, Plain<NorvoExternals::NorvoNotification::NotificationInstaller>()},
        {FrameworkModule::AutoQuality, Plain<NorvoExternals::NorvoAutoQuality::AutoQualityInstaller>()},
        {FrameworkModule::GameEconomics, Plain<NorvoExternals::NorvoGameEconomics::GameEconomicsInstaller>()},
    };
    // Present in the result whatever the choice is.
    std::vector<std::shared_ptr<engine::Installer>> installers = HostModuleInstallers();
    for (const auto& [module, make] : modules) {
        if (only.empty() || std::ranges::find(only, module) != only.end()) {
            // The analytics entry moves the kinds out. That is sound because it stands in the
            // table once and each entry is visited once, even if `only` names a module twice.
            installers.push_back(make(analyticsAdaptors));
        }
    }
    return installers;
}

}  // namespace norvo
