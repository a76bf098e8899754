/*
 * Makes native objects by class name; the one class known here answers its single method from the
 * Notifications settings current at the call, so an existing object follows later changes.
 */
#include "device/notifications/NativeClasses.h"

#include <string>

#include "device/notifications/LocalNotifications.h"
#include "engine/log/Log.h"
#include "engine/settings/Settings.h"

namespace device {
namespace {

class NotificationStatus final : public NativeObject {
public:
    std::optional<bool> CallBool(std::string_view method) const override {
        // No answer, rather than false, tells the caller that the method does not exist.
        if (method != "areNotificationsEnabled") {
            return std::nullopt;
        }
        return engine::Settings::Current<NotificationsSettings>().notificationsEnabled;
    }
};

}  // namespace

std::shared_ptr<NativeObject> NativeObject::New(std::string_view className) {
    if (className == NotificationStatusClassName) {
        return std::make_shared<NotificationStatus>();
    }
    engine::Log::Error("[NATIVE] There is no native class \"" + std::string(className) + "\" on this device");
    return nullptr;
}

}  // namespace device
