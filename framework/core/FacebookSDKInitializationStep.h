#pragma once

#include <memory>
#include <string>

#include "device/social/SocialSdk.h"
#include "framework/core/SDKInitializationStep.h"

namespace norvo {

// Starts the social-network SDK and its app events; finishes once the SDK's start has ended,
// also when the SDK was already initialised.
class FacebookSDKInitializationStep final : public SDKInitializationStep {
public:
    FacebookSDKInitializationStep(std::string name, MainThreadRunner runFromMainThread,
                                  std::shared_ptr<device::SocialSdk> sdk);

    const std::shared_ptr<device::SocialSdk>& Sdk() const { return _sdk; }

protected:
    void InternalStep() override;

private:
    void ActivateAndFinish();

    std::shared_ptr<device::SocialSdk> _sdk;
};

}  // namespace norvo
