/*
 * Makes a new native object on each call and keeps it in the shared static in place of the last.
 */
#include "framework/economy_ui/notification/NorvoAndroidBridge.h"

namespace NorvoExternals::NorvoNotification {

std::shared_ptr<device::NativeObject> NorvoAndroidBridge::UtilsClass() {
    utilsClass = device::NativeObject::New(NATIVE_CLASS_NAME);
    return utilsClass;
}

}  // namespace NorvoExternals::NorvoNotification
