/*
 * Activates the app on the social SDK and then finalizes the step, directly if the SDK is already
 * initialised and from the Init callback otherwise.
 */
#include "framework/core/FacebookSDKInitializationStep.h"

#include <utility>

namespace norvo {

FacebookSDKInitializationStep::FacebookSDKInitializationStep(std::string name,
                                                             MainThreadRunner runFromMainThread,
                                                             std::shared_ptr<device::SocialSdk> sdk)
    : SDKInitializationStep(std::move(name), std::move(runFromMainThread)), _sdk(std::move(sdk)) {}

void FacebookSDKInitializationStep::InternalStep() {
    if (_sdk->IsInitialized()) {
        ActivateAndFinish();
        return;
    }
    // The callback may outlive the step, so it holds a weak reference and uses the captured this
    // only while the lock succeeds.
    std::weak_ptr<SDKInitializationStep> self = weak_from_this();
    _sdk->Init([this, self] {
        if (const auto alive = self.lock()) {
            ActivateAndFinish();
        }
    });
}

void FacebookSDKInitializationStep::ActivateAndFinish() {
    _sdk->ActivateApp();
    FinalizeStep();
}

}  // namespace norvo
