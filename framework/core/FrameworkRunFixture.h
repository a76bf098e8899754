#pragma once

#include <memory>

#include "engine/runtime/Engine.h"
#include "framework/ads/AdsInstaller.h"
#include "framework/ads/modelling/MachineLearningInstaller.h"
#include "framework/analytics/AnalyticsInstaller.h"
#include "framework/core/NorvoFrameworkScene.h"
#include "framework/economy_ui/EconomyInstaller.h"

namespace norvo::testing {

// The scene "Framework" on an engine of a whole run: the framework with the modules the game
// binds (ads, economy, analytics with its shipped adaptors, player modelling).
inline void RegisterShippedFramework(engine::Engine& run) {
    run.Scenes().Register("Framework", [](engine::World& world) {
        NorvoSceneOptions options;
        options.extraInstallers.push_back(std::make_shared<AdsInstaller>());
        options.extraInstallers.push_back(std::make_shared<EconomyInstaller>());
        options.extraInstallers.push_back(std::make_shared<AnalyticsInstaller>());
        options.extraInstallers.push_back(std::make_shared<MachineLearningInstaller>());
        NorvoFrameworkScene::Build(world, options);
    });
}

}  // namespace norvo::testing
