#pragma once

#include <functional>
#include <memory>
#include <string>

#include "device/ad_mediation/AdMediation.h"
#include "engine/event/EventToken.h"
#include "framework/core/SDKInitializationStep.h"

namespace norvo {

// Starts the ad-mediation SDK with the ad module's SDK key; finishes when the SDK reports its
// configuration. From its work on, every successful platform login sets the SDK's user id to
// the platform's user id.
class MAXSDKInitializationStep final : public SDKInitializationStep {
public:
    struct Sources {
        // The ad settings' SDK key, read when the step works.
        std::function<std::string()> sdkKey;
        // The user id of the stored platform login.
        std::function<std::string()> platformUserId;
        bool debugBuild = false;
    };

    MAXSDKInitializationStep(std::string name, MainThreadRunner runFromMainThread,
                             std::shared_ptr<device::AdMediation> mediation, Sources sources);
    ~MAXSDKInitializationStep() override;

    // The SDK this step starts, for the ad module's adapter that waits for it.
    const std::shared_ptr<device::AdMediation>& Mediation() const { return _mediation; }

protected:
    void InternalStep() override;

private:
    void OnSdkInitialized(const device::SdkConfiguration& configuration);

    std::shared_ptr<device::AdMediation> _mediation;
    Sources _sources;
    engine::EventToken _platformHandler;
    engine::EventToken _sdkInitializedHandler;
};

}  // namespace norvo
