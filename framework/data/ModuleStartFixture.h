#pragma once

#include <memory>
#include <vector>

#include "engine/di/Installer.h"
#include "framework/abtesting/ABTestingInstaller.h"
#include "framework/ads/AdsInstaller.h"
#include "framework/ads/modelling/MachineLearningInstaller.h"
#include "framework/analytics/AnalyticsInstaller.h"
#include "framework/consent/ConsentInstaller.h"
#include "framework/core/GameEventInstaller.h"
#include "framework/core/GameStateInstaller.h"
#include "framework/data/DataInstaller.h"
#include "framework/economy_ui/EconomyInstaller.h"

namespace norvo::testing {

// The host modules' installers for the tests of the modules the host-module list is built on,
// which cannot link that list (framework/host_modules keeps the same list for everyone else).
inline std::vector<std::shared_ptr<engine::Installer>> HostModulesBelowTheList() {
    return {std::make_shared<GameEventInstaller>(), std::make_shared<DataInstaller>(),
            std::make_shared<ABTestingInstaller>(), std::make_shared<GameStateInstaller>(),
            std::make_shared<ConsentInstaller>()};
}

// Those and the feature modules the host cannot start without (ads, economy, analytics without
// adaptors, player modelling).
inline std::vector<std::shared_ptr<engine::Installer>> StartInstallersBelowTheList() {
    auto installers = HostModulesBelowTheList();
    installers.push_back(std::make_shared<AdsInstaller>());
    installers.push_back(std::make_shared<EconomyInstaller>());
    installers.push_back(std::make_shared<AnalyticsInstaller>());
    installers.push_back(std::make_shared<MachineLearningInstaller>());
    return installers;
}

}  // namespace norvo::testing
