#pragma once

#include <string_view>

namespace norvo {

// The framework's version text, sent at the platform start-up and as an analytics user property.
inline constexpr std::string_view NorvoSDKVersion = "2.0.1";

}  // namespace norvo
