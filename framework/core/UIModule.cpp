/*
 * Decides whether a context key is well formed and whether it fits the running device. Both
 * questions go through one parser that turns a name or a decimal number into an enum value; the
 * device platform then gives the answer, except for the Galaxy S10 context, whose answer is fixed.
 */
#include "framework/core/UIModule.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "device/platform_info/DevicePlatform.h"

namespace norvo {
namespace {

std::optional<int> Parse(std::string_view contextKey) {
    const auto named =
        std::find(UIModule::ContextKeyNames.begin(), UIModule::ContextKeyNames.end(), contextKey);
    // A name's position is its enum value, so ContextKeyNames must keep the order of
    // SupportedContextKeys: "IOSDefault" stands at index 2 and gives 2.
    if (named != UIModule::ContextKeyNames.end()) {
        return static_cast<int>(named - UIModule::ContextKeyNames.begin());
    }
    int value = 0;
    const char* end = contextKey.data() + contextKey.size();
    const auto [next, error] = std::from_chars(contextKey.data(), end, value);
    // The whole key must be used up: "2" and "-1" parse, while "2x", "+2" and a number too large
    // for int give nothing.
    if (contextKey.empty() || error != std::errc{} || next != end) {
        return std::nullopt;
    }
    return value;
}

bool ModelHas(std::string_view part) {
    return device::DevicePlatform::Current().deviceModel.find(part) != std::string::npos;
}

}  // namespace

bool UIModule::IsValidContext(std::string_view contextKey) {
    return Parse(contextKey).has_value();
}

bool UIModule::IsCurrentContext(std::string_view contextKey) {
    const std::optional<int> key = Parse(contextKey);
    if (!key) {
        return false;
    }
    switch (static_cast<SupportedContextKeys>(*key)) {
        case SupportedContextKeys::AndroidDefault:
            return IsAndroid();
        case SupportedContextKeys::Galaxy_S10:
            return IsGalaxyS10();
        case SupportedContextKeys::IOSDefault:
            return IsIOS();
        case SupportedContextKeys::IOS_X:
            return HasIOSLetterbox();
    }
    // Reached by numbers outside the enum: "7" is a valid key but fits no device.
    return false;
}

bool UIModule::IsAndroid() {
    return device::DevicePlatform::Current().IsAndroid();
}

// An Android build lays the UI out once for every phone; no phone model picks another context.
bool UIModule::IsGalaxyS10() {
    return false;
}

bool UIModule::IsIOS() {
    return device::DevicePlatform::Current().IsIOS();
}

bool UIModule::HasIOSLetterbox() {
    return IsIOS() && (ModelHas("iPhone10,3") || ModelHas("iPhone10,6"));
}

}  // namespace norvo
