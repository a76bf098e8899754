/*
 * Runs a chain of asynchronous calls on the remote-configuration service: set defaults, fetch,
 * activate, then finalize. Each callback starts the next stage and ignores its bool result, so a
 * failed fetch still leads to activation and the step can finish. The callbacks hold the step
 * weakly, so the chain simply ends if the step is destroyed in between.
 */
#include "framework/core/FirebaseABTestingInitializationStep.h"

#include <chrono>
#include <utility>

#include "engine/log/Log.h"

namespace norvo {

FirebaseABTestingInitializationStep::FirebaseABTestingInitializationStep(
    std::string name, MainThreadRunner runFromMainThread, std::shared_ptr<device::RemoteConfig> service,
    DefaultsSource defaults)
    : SDKInitializationStep(std::move(name), std::move(runFromMainThread)),
      _service(std::move(service)),
      _defaults(std::move(defaults)) {}

std::weak_ptr<FirebaseABTestingInitializationStep> FirebaseABTestingInitializationStep::Self() {
    // shared_from_this yields the base type, hence the cast. It throws unless a shared_ptr already
    // owns the step, so the step cannot live on the stack.
    return std::static_pointer_cast<FirebaseABTestingInitializationStep>(shared_from_this());
}

void FirebaseABTestingInitializationStep::InternalStep() {
    if (!_service) {
        engine::Log::Error(
            "[INITIALIZER] There is no remote-configuration service; the step finishes at once");
        FinalizeStep();
        return;
    }
    device::RemoteConfigValues defaults;
    if (_defaults) {
        const ABValueMap declared = _defaults();
        for (const auto& [key, value] : declared.Entries()) {
            defaults.emplace_back(key, ABValueText(value));
        }
    }
    // Without a defaults source the list is empty, but the call is still made because its callback
    // is what starts the fetch.
    _service->SetDefaultsAsync(std::move(defaults), [self = Self()](bool) {
        if (auto step = self.lock()) {
            step->Fetch();
        }
    });
}

void FirebaseABTestingInitializationStep::Fetch() {
    engine::Log::Info("Firebase defaults setted async.");
    engine::Log::Info("Firebase fetching started.");
    _service->FetchAsync(std::chrono::seconds(0), [self = Self()](bool) {
        if (auto step = self.lock()) {
            step->Activate();
        }
    });
}

void FirebaseABTestingInitializationStep::Activate() {
    engine::Log::Info("Firebase fetching finished.");
    engine::Log::Info("Firebase activating started.");
    _service->ActivateAsync([self = Self()](bool) {
        if (auto step = self.lock()) {
            engine::Log::Info("Firebase fetched values activation finished.");
            step->FinalizeStep();
        }
    });
}

}  // namespace norvo
