#pragma once

#include "framework/core/IModule.h"

namespace norvo {

class IAttributionSettings {
public:
    virtual ~IAttributionSettings() = default;
};

// The attribution module.
class IAttributionManager : public virtual IModule {
public:
    virtual void SetConsent(bool isConsentGranted) = 0;
};

}  // namespace norvo
