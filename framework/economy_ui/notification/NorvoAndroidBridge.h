#pragma once

#include <memory>
#include <string>

#include "device/notifications/NativeClasses.h"

namespace NorvoExternals::NorvoNotification {

// Makes objects of the publisher's native classes: set NATIVE_CLASS_NAME, then take UtilsClass.
class NorvoAndroidBridge final {
public:
    static inline std::string NATIVE_CLASS_NAME;
    // The last native object made; null when the class does not exist.
    static inline std::shared_ptr<device::NativeObject> utilsClass;

    // A new object of NATIVE_CLASS_NAME, kept in utilsClass.
    static std::shared_ptr<device::NativeObject> UtilsClass();
};

}  // namespace NorvoExternals::NorvoNotification
