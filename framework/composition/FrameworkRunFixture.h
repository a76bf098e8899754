#pragma once

#include <memory>

#include "engine/runtime/Engine.h"
#include "framework/composition/FrameworkModules.h"
#include "framework/core/NorvoFrameworkScene.h"

namespace norvo::testing {

// The scene "Framework" on an engine of a whole run: the framework with the modules the host
// cannot start without (ads, economy, analytics without adaptors, player modelling).
inline void RegisterShippedFramework(engine::Engine& run) {
    run.Scenes().Register("Framework", [](engine::World& world) {
        NorvoSceneOptions options;
        options.extraInstallers = FrameworkModuleInstallers(HostRequiredModules);
        NorvoFrameworkScene::Build(world, options);
    });
}

}  // namespace norvo::testing
