/*
 * Makes five new installers on each call and returns them as shared pointers, so two callers get
 * separate objects, in one fixed order with game events first and consent last.
 */
#include "framework/host_modules/HostModules.h"

#include "framework/abtesting/ABTestingInstaller.h"
#include "framework/consent/ConsentInstaller.h"
#include "framework/core/GameEventInstaller.h"
#include "framework/core/GameStateInstaller.h"
#include "framework/data/DataInstaller.h"

namespace norvo {

std::vector<std::shared_ptr<engine::Installer>> HostModuleInstallers() {
    return {std::make_shared<GameEventInstaller>(), std::make_shared<DataInstaller>(),
            std::make_shared<ABTestingInstaller>(), std::make_shared<GameStateInstaller>(),
            std::make_shared<ConsentInstaller>()};
}

}  // namespace norvo
