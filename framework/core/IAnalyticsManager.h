#pragma once

#include "framework/core/IModule.h"

namespace norvo {

class IAnalyticsSettings {
public:
    virtual ~IAnalyticsSettings() = default;
};

// The analytics module: fans the framework's events out to the analytics services.
class IAnalyticsManager : public virtual IModule {
public:
    // True once the module has completed its start.
    virtual bool IsReadyToTrack() const = 0;
    virtual void SetConsent(bool isConsentGranted) = 0;
};

}  // namespace norvo
