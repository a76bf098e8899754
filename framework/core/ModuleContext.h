#pragma once

#include <array>
#include <string_view>

namespace norvo {

// The context keys of a module with the one context "Base", which fits every device.
struct BaseModuleContext {
    enum class SupportedContextKeys { Base = 0 };
    static constexpr std::array<std::string_view, 1> ContextKeyNames{"Base"};

    static bool IsValidContext(std::string_view contextKey) { return contextKey == "Base"; }
    static bool IsCurrentContext(std::string_view contextKey) { return IsValidContext(contextKey); }
};

// The context keys of a module whose settings differ by platform.
struct PlatformModuleContext {
    enum class SupportedContextKeys { Android = 0, IOS = 1 };
    static constexpr std::array<std::string_view, 2> ContextKeyNames{"Android", "IOS"};

    static bool IsValidContext(std::string_view contextKey);
    // True for the running device's platform.
    static bool IsCurrentContext(std::string_view contextKey);
};

}  // namespace norvo
