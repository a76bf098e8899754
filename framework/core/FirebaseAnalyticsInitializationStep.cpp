/*
 * Writes the framework version and the application version as user properties and finalizes in the
 * same call, with no callback to wait for.
 */
#include "framework/core/FirebaseAnalyticsInitializationStep.h"

#include <utility>

#include "engine/log/Log.h"
#include "framework/core/NorvoVersion.h"

namespace norvo {

FirebaseAnalyticsInitializationStep::FirebaseAnalyticsInitializationStep(
    std::string name, MainThreadRunner runFromMainThread, std::shared_ptr<device::AppAnalytics> analytics,
    std::string applicationVersion)
    : SDKInitializationStep(std::move(name), std::move(runFromMainThread)),
      _analytics(std::move(analytics)),
      _applicationVersion(std::move(applicationVersion)) {}

void FirebaseAnalyticsInitializationStep::InternalStep() {
    engine::Log::Info("[TRACK] Firebase Adaptor Initialized");
    // The framework version comes from a constant, while the application version below is the
    // string given to the constructor.
    _analytics->SetUserProperty("sdk_version", std::string(NorvoSDKVersion));
    _analytics->SetUserProperty("current_app_version", _applicationVersion);
    FinalizeStep();
}

}  // namespace norvo
