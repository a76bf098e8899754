#pragma once

#include <memory>
#include <vector>

#include "framework/core/IModule.h"

namespace norvo {

// The base of the analytics service adaptors (framework/analytics); the settings only hold them.
class AnalyticsAdaptor;

class IAnalyticsSettings {
public:
    virtual ~IAnalyticsSettings() = default;
    // The adaptors in the asset's order; an adaptor listed twice is here twice.
    virtual const std::vector<std::shared_ptr<AnalyticsAdaptor>>& GetAnalyticsAdapters() const = 0;
};

// The analytics module: fans the framework's events out to the analytics services.
class IAnalyticsManager : public virtual IModule {
public:
    // True once the module has completed its start.
    virtual bool IsReadyToTrack() const = 0;
    virtual void SetConsent(bool isConsentGranted) = 0;
};

}  // namespace norvo
