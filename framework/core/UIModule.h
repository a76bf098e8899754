#pragma once

#include <array>
#include <string_view>

namespace norvo {

// The UI module's key and contexts, for the framework's module factory and installers.
struct UIModule {
    static constexpr std::string_view ModuleKey = "ui-module";

    enum class SupportedContextKeys { AndroidDefault = 0, Galaxy_S10 = 1, IOSDefault = 2, IOS_X = 3 };
    static constexpr std::array<std::string_view, 4> ContextKeyNames{"AndroidDefault", "Galaxy_S10",
                                                                     "IOSDefault", "IOS_X"};
    // True for one of the four names (exact case) or any decimal integer.
    static bool IsValidContext(std::string_view contextKey);
    // The parsed key's device answer; false for a key that does not parse or names no member.
    static bool IsCurrentContext(std::string_view contextKey);

    // What the build is: the Android build fits AndroidDefault only, whatever the phone model;
    // the iOS build fits IOSDefault, and on an iPhone X also IOS_X.
    static bool IsAndroid();
    static bool IsGalaxyS10();
    static bool IsIOS();
    static bool HasIOSLetterbox();
};

}  // namespace norvo
