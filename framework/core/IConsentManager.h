#pragma once

#include "framework/core/IModule.h"

namespace norvo {

class IConsentSettings {
public:
    virtual ~IConsentSettings() = default;
};

// The consent module. Its operations come with the module.
class IConsentManager : public virtual IModule {};

}  // namespace norvo
