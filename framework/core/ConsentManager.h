#pragma once

#include <string_view>

#include "framework/core/IConsentManager.h"
#include "framework/core/ModuleBase.h"
#include "framework/core/ModuleContext.h"

namespace norvo {

// Stands in for the module until it is built: it implements the module contract and nothing more,
// so it never completes.
class ConsentManager : public ModuleBase<IConsentSettings>,
                       public IConsentManager,
                       public PlatformModuleContext {
public:
    static constexpr std::string_view ModuleKey = "consent-module";
};

}  // namespace norvo
