#pragma once

#include <functional>
#include <memory>
#include <string>

#include "device/remote_config/RemoteConfig.h"
#include "framework/core/ABValueMap.h"
#include "framework/core/SDKInitializationStep.h"

namespace norvo {

// The A/B module's step: registers the module's declared defaults as the remote-configuration
// service's in-app defaults, fetches with a cache age of zero and activates what it fetched, each
// whatever the outcome before it, then finishes. The service answers on its own threads; the
// step only logs and calls it there.
class FirebaseABTestingInitializationStep final : public SDKInitializationStep {
public:
    // The defaults at the time the step runs (the A/B module's settings asset's).
    using DefaultsSource = std::function<ABValueMap()>;

    FirebaseABTestingInitializationStep(std::string name, MainThreadRunner runFromMainThread,
                                        std::shared_ptr<device::RemoteConfig> service,
                                        DefaultsSource defaults);

protected:
    void InternalStep() override;

private:
    std::weak_ptr<FirebaseABTestingInitializationStep> Self();
    void Fetch();
    void Activate();

    std::shared_ptr<device::RemoteConfig> _service;
    DefaultsSource _defaults;
};

}  // namespace norvo
