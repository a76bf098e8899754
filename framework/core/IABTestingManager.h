#pragma once

#include "framework/core/IModule.h"

namespace norvo {

class IABTestingSettings {
public:
    virtual ~IABTestingSettings() = default;
};

// The A/B testing and remote-configuration module. Its operations come with the module.
class IABTestingManager : public virtual IModule {};

}  // namespace norvo
