#pragma once

#include <string_view>

#include "framework/core/IABTestingManager.h"
#include "framework/core/ModuleBase.h"
#include "framework/core/ModuleContext.h"

namespace norvo {

// Stands in for the module until it is built: it implements the module contract and nothing more,
// so it never completes.
class ABTestingManager : public ModuleBase<IABTestingSettings>,
                         public IABTestingManager,
                         public BaseModuleContext {
public:
    static constexpr std::string_view ModuleKey = "ab-testing-module";
};

}  // namespace norvo
