/*
 * Accepts two case-sensitive platform names and compares them with the platform that the device
 * layer reports.
 */
#include "framework/core/ModuleContext.h"

#include "device/platform_info/DevicePlatform.h"

namespace norvo {

bool PlatformModuleContext::IsValidContext(std::string_view contextKey) {
    return contextKey == "Android" || contextKey == "IOS";
}

bool PlatformModuleContext::IsCurrentContext(std::string_view contextKey) {
    // A platform outside the two names therefore matches no key.
    return IsValidContext(contextKey) && contextKey == device::DevicePlatform::Current().platform;
}

}  // namespace norvo
