#include "framework/core/UIManager.h"

#include <algorithm>
#include <string>

#include "device/platform_info/DevicePlatform.h"
#include "engine/log/Log.h"

namespace norvo {

bool UIManager::IsValidContext(std::string_view contextKey) {
    return std::find(ContextKeyNames.begin(), ContextKeyNames.end(), contextKey) != ContextKeyNames.end();
}

bool UIManager::IsCurrentContext(std::string_view contextKey) {
    const device::DevicePlatform& device = device::DevicePlatform::Current();
    const auto modelHas = [&](std::string_view part) {
        return device.deviceModel.find(part) != std::string::npos;
    };
    if (contextKey == "AndroidDefault") {
        return device.IsAndroid();
    }
    if (contextKey == "Galaxy_S10") {
        return device.IsAndroid() && modelHas("SM-G973");
    }
    if (contextKey == "IOSDefault") {
        return device.IsIOS();
    }
    if (contextKey == "IOS_X") {
        return device.IsIOS() && (modelHas("iPhone10,3") || modelHas("iPhone10,6"));
    }
    return false;
}

void UIManager::OpenNewConsentPopUp(bool shouldShowNativePopUp) {
    (void)shouldShowNativePopUp;
    engine::Log::Info("[NORVO] UIManager.OpenNewConsentPopUp: the UI module is not in this build");
}

void UIManager::OpenConsentManagementPopup(ConsentChangeReason reason) {
    (void)reason;
    engine::Log::Info("[NORVO] UIManager.OpenConsentManagementPopup: the UI module is not in this build");
}

}  // namespace norvo
