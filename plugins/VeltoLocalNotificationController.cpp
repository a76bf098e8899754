/*
 * Passes schedule and cancel requests to the phone's current notification service, which is
 * fetched anew for each request. Initialize has to succeed first: it registers the channel that
 * ScheduleNotification posts to and sets the flag that the other methods check. Ids go out as
 * decimal text and are parsed back to an int when a caller cancels one.
 */
#include "plugins/VeltoLocalNotificationController.h"

#include <charconv>

#include "device/notifications/Notifications.h"
#include "engine/time/DeviceClock.h"

namespace velto {
namespace {

// from_chars succeeds on a leading number alone, so the stop position is checked too: "1.0" parses
// as 1 but stops at the dot and gives no id. A number too large for int fails through the error
// code.
std::optional<int> ParseId(const std::string& text) {
    int id = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, id);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return id;
}

}  // namespace

void VeltoLocalNotificationController::Initialize(bool cancelPendingNotifications) {
    if (_isInitialized) {
        return;
    }
    device::Notifications* phone = device::Notifications::Current();
    // The flag stays false on this path, so a later Initialize tries again.
    if (phone == nullptr) {
        _logController.Log(VeltoLogLevels::Error, "This device has no local notifications");
        return;
    }
    phone->RegisterChannel({_androidChannelId, "Default Channel", device::NotificationImportance::High,
                            "Generic notifications"});
    if (cancelPendingNotifications) {
        phone->CancelAll();
    }
    _isInitialized = true;
}

std::optional<std::string> VeltoLocalNotificationController::ScheduleNotification(
    const std::string& title, const std::string& text, const std::string& subtitle,
    std::chrono::seconds timeDelayFromNow, const std::string& smallIconId, const std::string& largeIconId,
    const std::string& customData, bool repeats) {
    (void)subtitle;
    device::Notifications* phone = device::Notifications::Current();
    if (!_isInitialized || phone == nullptr) {
        return std::nullopt;
    }
    device::LocalNotification notification;
    notification.title = title;
    notification.text = text;
    notification.fireTime = engine::DeviceClock::Current().LocalNowMilliseconds();
    // Whole seconds become milliseconds before the sum: a delay of 60 s adds 60000.
    notification.fireTime.value += std::chrono::milliseconds(timeDelayFromNow).count();
    notification.smallIcon = smallIconId;
    notification.largeIcon = largeIconId;
    notification.intentData = customData;
    if (repeats) {
        notification.repeatInterval = timeDelayFromNow;
    }
    const std::optional<int> id = phone->Schedule(_androidChannelId, notification);
    if (!id) {
        return std::nullopt;
    }
    return std::to_string(*id);
}

void VeltoLocalNotificationController::CancelNotification(const std::string& notificationId) {
    device::Notifications* phone = device::Notifications::Current();
    const std::optional<int> id = ParseId(notificationId);
    // A malformed id ends here without a log line, as does a call before Initialize.
    if (_isInitialized && phone != nullptr && id) {
        phone->Cancel(*id);
    }
}

void VeltoLocalNotificationController::CancelAllNotifications() {
    if (device::Notifications* phone = device::Notifications::Current(); _isInitialized && phone != nullptr) {
        phone->CancelAll();
    }
}

}  // namespace velto
