/*
 * Configures and starts the game-analytics service, then finalizes the step without waiting for a
 * callback.
 */
#include "framework/core/GameAnalyticsSDKInitializationStep.h"

#include <utility>

namespace norvo {

GameAnalyticsSDKInitializationStep::GameAnalyticsSDKInitializationStep(
    std::string name, MainThreadRunner runFromMainThread, std::shared_ptr<device::GameAnalytics> analytics,
    std::string applicationVersion)
    : SDKInitializationStep(std::move(name), std::move(runFromMainThread)),
      _analytics(std::move(analytics)),
      _applicationVersion(std::move(applicationVersion)) {}

void GameAnalyticsSDKInitializationStep::InternalStep() {
    // The build version is passed before Initialize so that it is already configured when the
    // service starts.
    _analytics->ConfigureBuild(_applicationVersion);
    _analytics->Initialize();
    FinalizeStep();
}

}  // namespace norvo
