#pragma once

#include <memory>
#include <string_view>

#include "framework/core/ABTestingAdapter.h"

namespace norvo {

class ModuleSettings;

// The adapter a settings asset names by its class name ("FirebaseABTestingAdapter",
// "EngineABTestingAdapter" or "ABTestingAdapter"); `owner` holds the module step the remote
// adapter waits for. A name of no class is logged as an error and the base adapter, which
// answers the defaults, made.
std::shared_ptr<ABTestingAdapter> MakeABTestingAdapter(std::string_view name, const ModuleSettings& owner);

}  // namespace norvo
