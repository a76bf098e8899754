/*
 * Starts a dependency check and finishes the step from its callback, but only on the Available
 * status. Any other status is logged and returns before FinalizeStep.
 */
#include "framework/core/FirebaseSDKInitializationStep.h"

#include <utility>

#include "engine/log/Log.h"

namespace norvo {

FirebaseSDKInitializationStep::FirebaseSDKInitializationStep(std::string name,
                                                             MainThreadRunner runFromMainThread,
                                                             std::shared_ptr<device::AppAnalytics> analytics)
    : SDKInitializationStep(std::move(name), std::move(runFromMainThread)),
      _analytics(std::move(analytics)) {}

void FirebaseSDKInitializationStep::InternalStep() {
    std::weak_ptr<SDKInitializationStep> self = weak_from_this();
    _analytics->CheckAndFixDependenciesAsync([this, self](device::DependencyStatus status) {
        // The locked pointer is held until the callback returns, so the step cannot be destroyed
        // on another thread while the lines below use its members.
        const auto alive = self.lock();
        if (!alive) {
            return;
        }
        if (status != device::DependencyStatus::Available) {
            engine::Log::Error("Could not resolve all Firebase dependencies: " +
                               std::string(device::ToString(status)));
            return;
        }
        // The default app is requested before FinalizeStep, so it comes ahead of whatever follows
        // the step's completion.
        _analytics->DefaultApp();
        engine::Log::Info("[TRACK] Firebase SDK Initialized");
        FinalizeStep();
    });
}

}  // namespace norvo
