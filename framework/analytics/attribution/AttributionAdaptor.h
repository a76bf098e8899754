#pragma once

#include <memory>

#include "framework/core/IAttributionManager.h"

namespace norvo {

// The base of an attribution adaptor: one attribution service driven by the attribution module.
class AttributionAdaptor {
public:
    virtual ~AttributionAdaptor() = default;

    virtual bool IsAdapterReady() const { return false; }
    virtual void Initialize(std::shared_ptr<IAttributionSettings> attributionSettings) {
        (void)attributionSettings;
    }
    virtual void OnApplicationPause(bool pauseStatus) { (void)pauseStatus; }
    virtual void OnModulesLoaded() {}
    // Stored; nothing reads it.
    virtual void SetConsent(bool consentGranted) { isConsentGranted = consentGranted; }

protected:
    bool isConsentGranted = true;
};

}  // namespace norvo
