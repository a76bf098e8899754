#pragma once

#include <string_view>

#include "framework/core/ModuleContext.h"

namespace norvo {

// The attribution module's key and contexts, for the framework's module factory and installers.
struct AttributionModule : BaseModuleContext {
    static constexpr std::string_view ModuleKey = "attribution-module";
};

}  // namespace norvo
