#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "device/notifications/NativeClasses.h"
#include "device/notifications/Notifications.h"
#include "framework/core/GameEvent.h"

namespace NorvoExternals::NorvoNotification {

// The reminder the add-on handed to the phone, as the scheduled event reports it.
struct ScheduledReminder final {
    int id = 0;
    std::string title;
    std::string body;
    std::int64_t deliveryLocalMs = 0;
};

// Each constructor builds one tracking event and sends it as the framework's external-event
// game event: the device's notification permission, the notification that opened the app, or a
// scheduled reminder. Date-times are "MM/dd/yyyy HH:mm:ss" of local time.
class NotificationDataDispatcher final {
public:
    static constexpr std::string_view NOTIFICATION_STATUS_CLASS = device::NotificationStatusClassName;

    // "Notification_Status".
    NotificationDataDispatcher();
    // "Notification_Callback".
    explicit NotificationDataDispatcher(const device::LaunchNotification& launchNotification);
    // "Notification_Scheduled"; localTimeBased: the time-of-day mode.
    NotificationDataDispatcher(const ScheduledReminder& reminder, bool localTimeBased);

    // What the native notification-status class answers; false when it cannot be asked.
    static bool AreNotificationsEnabledInternal();

private:
    static void Send(norvo::GameEventData data);

    std::optional<device::LaunchNotification> _androidNotificationIntentData;
};

}  // namespace NorvoExternals::NorvoNotification
