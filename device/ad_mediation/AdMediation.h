#pragma once

#include <string>

#include "engine/event/Event.h"

namespace device {

// What the ad-mediation SDK reports once it has initialised.
struct SdkConfiguration {
    std::string countryCode;
    // "Unknown", "Applies" or "DoesNotApply": whether a consent dialog is needed where the
    // player is.
    std::string consentDialogState;
};

// The ad-mediation SDK as the framework's start-up drives it (ads themselves come with the ad
// module).
class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void SetUserId(std::string userId) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    // The SDK key is a setting; it is never logged or recorded.
    virtual void SetSdkKey(std::string sdkKey) = 0;
    // Raised on the main thread when the SDK has initialised.
    virtual engine::Event<const SdkConfiguration&>& SdkInitialized() = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ShowMediationDebugger() = 0;
};

}  // namespace device
