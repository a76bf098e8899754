#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace device {

// The publisher's native class that tells whether the player lets the app notify.
inline constexpr std::string_view NotificationStatusClassName = "com.norvo.notifications.NotificationStatus";

// The bridge to the phone's native classes, as far as this machine has them: an object of a
// class made by name (on the phone, with the app's activity), whose boolean methods are called.
class NativeObject {
public:
    virtual ~NativeObject() = default;
    // The method's answer, or none when the class has no method of that name.
    virtual std::optional<bool> CallBool(std::string_view method) const = 0;

    // A new object of the class, or null (logged) when the device has no class of that name.
    // The notification-status class answers "areNotificationsEnabled" from the settings record
    // Notifications.
    static std::shared_ptr<NativeObject> New(std::string_view className);
};

}  // namespace device
