/*
 * Configures the ad-mediation SDK, starts it, and finishes the step only when the SDK's
 * initialised event arrives. A second subscription passes the user id on after platform logins and
 * outlasts the step's completion, so the destructor removes both.
 */
#include "framework/core/MAXSDKInitializationStep.h"

#include <utility>

#include "engine/log/Log.h"
#include "framework/platform/NorvoPlatform.h"

namespace norvo {

MAXSDKInitializationStep::MAXSDKInitializationStep(std::string name, MainThreadRunner runFromMainThread,
                                                   std::shared_ptr<device::AdMediation> mediation,
                                                   Sources sources)
    : SDKInitializationStep(std::move(name), std::move(runFromMainThread)),
      _mediation(std::move(mediation)),
      _sources(std::move(sources)) {}

MAXSDKInitializationStep::~MAXSDKInitializationStep() {
    NorvoPlatform::NorvoPlatformInitialized().Remove(_platformHandler);
    _mediation->SdkInitialized().Remove(_sdkInitializedHandler);
}

void MAXSDKInitializationStep::InternalStep() {
    // Running the step again keeps the first subscription, so one login does not set the user id
    // twice.
    if (!_platformHandler.IsValid()) {
        std::weak_ptr<SDKInitializationStep> self = weak_from_this();
        _platformHandler = NorvoPlatform::NorvoPlatformInitialized().Add([this, self] {
            // The lock keeps the step alive while the handler uses its members, and skips the call
            // once the step is gone.
            if (const auto alive = self.lock()) {
                _mediation->SetUserId(_sources.platformUserId ? _sources.platformUserId() : std::string());
            }
        });
    }
    if (_sources.debugBuild) {
        _mediation->SetVerboseLogging(true);
    }
    _mediation->SetSdkKey(_sources.sdkKey ? _sources.sdkKey() : std::string());
    // Subscribed before the start call, so a report raised during InitializeSdk is not missed.
    _sdkInitializedHandler = _mediation->SdkInitialized().Add(
        [this](const device::SdkConfiguration& configuration) { OnSdkInitialized(configuration); });
    _mediation->InitializeSdk();
}

void MAXSDKInitializationStep::OnSdkInitialized(const device::SdkConfiguration& configuration) {
    engine::Log::Info("[MAX-SDK-Init-Step] country:" + configuration.countryCode +
                      ":consentDialogState:" + configuration.consentDialogState);
    if (_sources.debugBuild) {
        _mediation->ShowMediationDebugger();
    }
    FinalizeStep();
}

}  // namespace norvo
