#pragma once

#include <optional>
#include <string>
#include <vector>

#include "device/notifications/Notifications.h"
#include "engine/core/Component.h"
#include "engine/event/EventToken.h"

namespace NorvoExternals::NorvoNotification {

// The retention reminder: once the framework has started, and only while the remote
// "notificationActive" is on, each pause of the app replaces the reminder it scheduled before by
// a new one (after a delay, or at a local time of day), and each resume takes the shown
// notifications off the screen and reports the one that opened the app. It cancels only its own
// reminder, whose id it keeps in the preferences: the game's reminders on the same phone stay.
// One per process: a second copy removes itself at once.
class NotificationController final : public engine::Component {
public:
    static constexpr const char* ChannelId = "Notification_Android_Channel";
    static constexpr const char* ChannelName = "Norvo_Notifications";
    // The id of the reminder scheduled last, as decimal text.
    static constexpr const char* ScheduledIdKey = "NorvoRetentionNotificationId";

    // The phone's notifications; device::Notifications::Current() unless set before the start.
    device::Notifications* _notificationsManager = nullptr;
    std::optional<device::LocalNotification> _notification;
    std::vector<std::string> _notificationContents;
    bool _notificationActive = false;
    bool _localTimeNotificationActive = false;
    int _notificationDelay = 0;
    std::string _localNotificationTime;
    std::string _localNotificationToleranceTime;

    // Whether the app was opened by tapping a notification.
    static bool NotificationDataExist();
    static device::NotificationChannel Channel();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnSDKStarted();
    void SetValuesFromRemote();
    void InitializeNotificationManager();
    void ClearNotificationIcons();
    void SendNotificationCallback();
    void SendNotificationStatus();
    std::string Title() const;
    std::string Body() const;
    device::LocalNotification CreateNotification() const;
    // None (logged) when the tolerance or the time of day does not read.
    std::optional<device::LocalNotification> CreateLocalTimeNotification(
        const std::string& scheduleTime, const std::string& toleranceTime) const;
    void CancelOwnReminder();
    void ScheduleNotification();

    engine::EventToken _started;
    bool _subscribed = false;
    bool _managerInitialized = false;
};

}  // namespace NorvoExternals::NorvoNotification
