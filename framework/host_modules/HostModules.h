#pragma once

#include <memory>
#include <vector>

#include "engine/di/Installer.h"

namespace norvo {

// The installers of the modules every framework start binds that sit below the feature modules
// (A/B testing, consent, data, game events, game states), for the scene's extra installers ahead
// of any test's stand-ins. The framework's full list (framework/composition) begins with these;
// a feature module's fixture, which cannot link that list, takes these and adds the feature
// modules it needs. A new host-required module adds its installer here and nowhere else.
std::vector<std::shared_ptr<engine::Installer>> HostModuleInstallers();

}  // namespace norvo
