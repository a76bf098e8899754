/*
 * Turns remote settings and app pauses into one scheduled reminder. Awake subscribes to the
 * framework's start; that event loads the remote values, initializes the phone's notifications and
 * reports the launch and the status. From then on OnApplicationPause drives the work: a pause
 * cancels, builds and schedules, a resume clears and reports. Until the manager is initialized,
 * pauses and resumes do nothing but log. The id in the preferences links one ScheduleNotification
 * to the next CancelOwnReminder.
 */
#include "framework/economy_ui/notification/NotificationController.h"

#include <charconv>
#include <chrono>

#include "device/platform_info/DevicePlatform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/Random.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/IABTestingManager.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/economy_ui/notification/NotificationDataDispatcher.h"
#include "framework/economy_ui/notification/NotificationTimes.h"

namespace NorvoExternals::NorvoNotification {
namespace {

constexpr const char* NotActive = "[Notification] Notification remote setting is NOT ACTIVE";

// Milliseconds of the device's local time, counted like a Unix time, so fire times here are local
// and not UTC.
std::int64_t LocalNowMs() {
    return engine::DeviceClock::Current().LocalNowMilliseconds().value;
}

}  // namespace

// Asks the current phone directly and not a controller, so it can be called before the framework's
// start; without a phone the answer is false.
bool NotificationController::NotificationDataExist() {
    const device::Notifications* phone = device::Notifications::Current();
    return phone != nullptr && phone->LaunchedBy().has_value();
}

// The id must be the one ScheduleNotification passes to Schedule, since
// InitializeNotificationManager registers only this channel.
device::NotificationChannel NotificationController::Channel() {
    device::NotificationChannel channel;
    channel.id = ChannelId;
    channel.name = ChannelName;
    channel.description = ChannelName;
    channel.importance = device::NotificationImportance::Default;
    channel.showsBadge = true;
    channel.lights = false;
    channel.vibrates = true;
    channel.highPriority = false;
    channel.style = device::NotificationStyle::Popup;
    channel.privacy = device::LockScreenVisibility::Public;
    return channel;
}

void NotificationController::Awake() {
    engine::World& world = GetWorld();
    // The search finds this component too, so a count above 1 means another copy exists. Returning
    // before the subscription leaves _subscribed false, and OnDestroy of the extra copy then has
    // nothing to undo.
    if (world.FindObjectsOfType<NotificationController>(true).size() > 1) {
        world.Destroy(GetGameObject());
        return;
    }
    world.DontDestroyOnLoad(GetGameObject());
    norvo::NorvoGameManager* host = norvo::NorvoGameManager::Instance();
    if (host == nullptr) {
        engine::Log::Error("[Notification] There is no framework host; the reminder stays off");
        return;
    }
    _started = host->SubscribeToNorvoSDKStartedEvent([this] { OnSDKStarted(); });
    // True only from here until the start event arrives or the component is destroyed.
    _subscribed = _started.IsValid();
}

void NotificationController::OnDestroy() {
    // The host is looked up again because it may be gone by now; after the start event there is no
    // subscription left to remove.
    if (norvo::NorvoGameManager* host = norvo::NorvoGameManager::Instance(); host != nullptr && _subscribed) {
        host->UnSubscribeToNorvoSDKStartedEvent(_started);
    }
    _subscribed = false;
}

void NotificationController::OnSDKStarted() {
    _subscribed = false;
    // Has to come first: the active flag that decides whether anything below runs is one of the
    // values read here.
    SetValuesFromRemote();
    if (!_notificationActive) {
        engine::Log::Info(NotActive);
        return;
    }
    // A manager set beforehand is kept, which lets a caller supply its own.
    if (_notificationsManager == nullptr) {
        _notificationsManager = device::Notifications::Current();
    }
    if (_notificationsManager == nullptr) {
        engine::Log::Error(
            "[Notification] The phone's notifications are not available; the reminder stays off");
        return;
    }
    // The order counts: the channel is registered before the manager is used, and the launch is
    // reported before the status.
    InitializeNotificationManager();
    ClearNotificationIcons();
    SendNotificationCallback();
    SendNotificationStatus();
}

void NotificationController::SetValuesFromRemote() {
    norvo::IABTestingManager* remote = norvo::NorvoGameManager::Instance()->ABTestingManager();
    // Without the remote values the fields keep their defaults; _notificationActive is then false
    // and OnSDKStarted stops with the NOT ACTIVE message.
    if (remote == nullptr) {
        return;
    }
    _notificationActive = remote->GetBool("notificationActive");
    _notificationDelay = remote->GetInt("retentionNotification_delay");
    _localTimeNotificationActive = remote->GetBool("localTimeNotificationActive");
    _localNotificationTime = remote->GetString("localNotificationTime");
    _localNotificationToleranceTime = remote->GetString("localNotificationToleranceTime");
    // Reads retentionNotification1_content to retentionNotification4_content; Body later draws one
    // of them.
    for (int i = 1; i <= 4; ++i) {
        _notificationContents.push_back(
            remote->GetString("retentionNotification" + std::to_string(i) + "_content"));
    }
}

void NotificationController::InitializeNotificationManager() {
    _notificationsManager->Initialize({Channel()});
    // OnApplicationPause tests this flag before it touches the manager pointer.
    _managerInitialized = true;
    engine::Log::Info("[Notification] Notification manager initialized");
}

void NotificationController::ClearNotificationIcons() {
    _notificationsManager->DismissAllDisplayed();
}

void NotificationController::SendNotificationCallback() {
    engine::Log::Info("[Notification] trying to send Notification callback");
    const std::optional<device::LaunchNotification> launched = _notificationsManager->LaunchedBy();
    if (!launched) {
        engine::Log::Info(
            "[Notification] User did not launch app by tapping the notification, therefore there is no data "
            "for "
            "notification");
        return;
    }
    // The temporary exists only for its constructor, which sends the event.
    NotificationDataDispatcher{*launched};
}

void NotificationController::SendNotificationStatus() {
    NotificationDataDispatcher{};
}

void NotificationController::OnApplicationPause(bool paused) {
    // The flag is tested first, so the pointer, null until the start, is not followed too early.
    if (!_managerInitialized || !_notificationsManager->IsInitialized()) {
        engine::Log::Info("[Notification] Notification manager is NOT initialized");
        return;
    }
    if (paused) {
        if (!_notificationActive) {
            engine::Log::Info(NotActive);
            return;
        }
        // Cancelled before the new one is built, so a time that can't be read leaves no reminder
        // at all, not the old one.
        CancelOwnReminder();
        _notification =
            _localTimeNotificationActive
                ? CreateLocalTimeNotification(_localNotificationTime, _localNotificationToleranceTime)
                : CreateNotification();
        if (!_notification) {
            return;
        }
        ScheduleNotification();
        return;
    }
    const norvo::NorvoGameManager* host = norvo::NorvoGameManager::Instance();
    // The framework must have started, because the callback event goes out through the host's
    // modules.
    if (host != nullptr && host->Started()) {
        ClearNotificationIcons();
        SendNotificationCallback();
    }
}

std::string NotificationController::Title() const {
    return device::DevicePlatform::Current().productName + " Awaits You";
}

std::string NotificationController::Body() const {
    // With no texts loaded the reminder has an empty body, and no draw is made from an empty
    // range.
    if (_notificationContents.empty()) {
        return {};
    }
    return _notificationContents[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(_notificationContents.size())))];
}

device::LocalNotification NotificationController::CreateNotification() const {
    device::LocalNotification notification;
    notification.title = Title();
    notification.text = Body();
    // The delay is in hours: 24 adds 86,400,000 ms, so a pause at 10:00 local time gives 10:00 on
    // the next day.
    notification.fireTime = {LocalNowMs() + std::chrono::duration_cast<std::chrono::milliseconds>(
                                                std::chrono::hours(_notificationDelay))
                                                .count()};
    engine::Log::Info("[Notification] New Notification Object Created");
    return notification;
}

std::optional<device::LocalNotification> NotificationController::CreateLocalTimeNotification(
    const std::string& scheduleTime, const std::string& toleranceTime) const {
    // Read before the time of day, so when both are unreadable only the tolerance message is
    // logged.
    const std::optional<std::chrono::minutes> tolerance = ReadTolerance(toleranceTime);
    if (!tolerance) {
        engine::Log::Error("[Notification] tolerance format should be 'HH:mm', etc '01:00' meaning 1 hour");
        return std::nullopt;
    }
    const std::int64_t now = LocalNowMs();
    engine::Log::Info("[Notification] Local Time:" + DateTimeText(now));
    const std::optional<std::chrono::seconds> timeOfDay = ReadTimeOfDay(scheduleTime);
    if (!timeOfDay) {
        engine::Log::Error(
            "[Notification] localNotificationTime should be a time of day 'HH:mm', such as '20:00'; "
            "no notification is scheduled");
        return std::nullopt;
    }
    // With 20:00 and a tolerance of 01:00, a pause at 18:30 gives today at 20:00; pauses at 19:30
    // and 21:00 give tomorrow at 20:00.
    const LocalDelivery delivery = NextLocalDelivery(now, *timeOfDay, *tolerance);
    // Logs today's occurrence even when delivery moves to tomorrow, by taking one day of
    // milliseconds off. For a pause at 21:00 on 12/28 it shows 12/28 20:00, while delivery is
    // 12/29 20:00.
    engine::Log::Info("[Notification] Schedule Time:" +
                      DateTimeText(delivery.nextDay ? delivery.atLocalMs - 86'400'000 : delivery.atLocalMs));
    const auto seconds = delivery.difference.count();
    // Splits the seconds into parts: 5,400 gives 1 hour, 30 minutes and 0 seconds.
    engine::Log::Info("[Notification] Time Difference Hours:" + std::to_string(seconds / 3600) + ":Minutes" +
                      std::to_string(seconds / 60 % 60) + ":Seconds:" + std::to_string(seconds % 60));
    engine::Log::Info(delivery.nextDay ? "[Notification] Scheduling for the next day"
                                       : "[Notification] Scheduling today");
    device::LocalNotification notification;
    notification.title = Title();
    notification.text = Body();
    notification.fireTime = {delivery.atLocalMs};
    engine::Log::Info("[Notification] Notification Scheduled at:" + DateTimeText(delivery.atLocalMs));
    engine::Log::Info("[Notification] New Notification Object Created");
    return notification;
}

void NotificationController::CancelOwnReminder() {
    engine::Preferences& preferences = engine::Preferences::Current();
    const std::string stored = preferences.GetString(ScheduledIdKey);
    int id = 0;
    // The whole text must be a number. Empty text, as before the first schedule, fails to parse,
    // and "12x" stops before the end; in both cases nothing is cancelled.
    if (const auto read = std::from_chars(stored.data(), stored.data() + stored.size(), id);
        read.ec == std::errc() && read.ptr == stored.data() + stored.size()) {
        _notificationsManager->Cancel(id);
    }
    // Removed whether or not it could be read, so an old id is not cancelled twice if no new
    // reminder follows.
    preferences.DeleteKey(ScheduledIdKey);
}

void NotificationController::ScheduleNotification() {
    const std::optional<int> id = _notificationsManager->Schedule(ChannelId, *_notification);
    // A refusal stores no id and sends no event, so the next pause has nothing to cancel.
    if (!id) {
        engine::Log::Warning("[Notification] The phone refused the reminder; nothing is scheduled");
        return;
    }
    _notificationsManager->SetReschedule(*id, true);
    // Stored as plain decimal text, the form CancelOwnReminder accepts.
    engine::Preferences::Current().SetString(ScheduledIdKey, std::to_string(*id));
    // Reports the title, text and time that were scheduled; the flag only chooses the
    // notification_type sent with them.
    NotificationDataDispatcher(
        {*id, _notification->title, _notification->text, _notification->fireTime.value},
        _localTimeNotificationActive);
    engine::Log::Info("[Notification] New Notification Scheduled");
}

}  // namespace NorvoExternals::NorvoNotification
