/*
 * Builds the add-on's three tracking events and hands them to the host's game-event module. The
 * constructor chosen decides the event: no argument sends the status, a launch notification the
 * callback, a scheduled reminder the schedule. Each logs its data, assembles a flat list of name,
 * keys and values, and ends in Send, so constructing an object is the whole use of it.
 */
#include "framework/economy_ui/notification/NotificationDataDispatcher.h"

#include <utility>

#include "device/platform_info/DevicePlatform.h"
#include "engine/log/Log.h"
#include "framework/core/GameEventType.h"
#include "framework/core/IDataManager.h"
#include "framework/core/IGameEventManager.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/TrackingData.h"
#include "framework/economy_ui/notification/NorvoAndroidBridge.h"
#include "framework/economy_ui/notification/NotificationTimes.h"

namespace NorvoExternals::NorvoNotification {
namespace {

// Receivers get these capitalised words as text, so a change of spelling changes the event's
// payload.
const char* Flag(bool value) {
    return value ? "True" : "False";
}

// Each step may be missing: host, data module, tracking or its record. The id is then empty text
// and the event still goes out without it.
std::string SessionId() {
    const norvo::NorvoGameManager* host = norvo::NorvoGameManager::Instance();
    norvo::IDataManager* data = host != nullptr ? host->DataManager() : nullptr;
    const auto tracking = data != nullptr ? data->GetTracking() : nullptr;
    const norvo::TrackingData* record = tracking ? tracking->Data() : nullptr;
    return record != nullptr ? std::to_string(record->SessionID()) : std::string();
}

}  // namespace

bool NotificationDataDispatcher::AreNotificationsEnabledInternal() {
    // Has to be set before UtilsClass, which makes its object from whatever name the shared static
    // holds at that moment.
    NorvoAndroidBridge::NATIVE_CLASS_NAME = std::string(NOTIFICATION_STATUS_CLASS);
    const auto status = NorvoAndroidBridge::UtilsClass();
    // A missing class and a call that gives no answer both count as disabled.
    return status != nullptr && status->CallBool("areNotificationsEnabled").value_or(false);
}

NotificationDataDispatcher::NotificationDataDispatcher() {
    const bool enabled = AreNotificationsEnabledInternal();
    const std::string& platform = device::DevicePlatform::Current().platform;
    engine::Log::Info("[TRACK] Notification status event dispatching platform:" + platform +
                      ":notification_status:" + Flag(enabled));
    Send({"Notification_Status", "session_id", SessionId(), "platform", platform, "notification_status",
          Flag(enabled)});
}

NotificationDataDispatcher::NotificationDataDispatcher(const device::LaunchNotification& launchNotification)
    : _androidNotificationIntentData(launchNotification) {
    // Reads from the member's own copy, not the argument.
    const device::LaunchNotification& data = *_androidNotificationIntentData;
    const std::string id = std::to_string(data.id);
    engine::Log::Info("[TRACK] Notification callback dispathing :id" + id + ":title" + data.title + ":body" +
                      data.text);
    Send({"Notification_Callback", "session_id", SessionId(), "notification_id", id, "notification_title",
          data.title, "notification_body", data.text, "notification_channel", data.channel});
}

NotificationDataDispatcher::NotificationDataDispatcher(const ScheduledReminder& reminder,
                                                       bool localTimeBased) {
    const std::string id = std::to_string(reminder.id);
    const std::string delivery = DateTimeText(reminder.deliveryLocalMs);
    // The enabled state is only logged here; the event itself does not carry it.
    engine::Log::Info(std::string("Notifications Enabled for Android:") +
                      Flag(AreNotificationsEnabledInternal()));
    engine::Log::Info("[TRACK] Notification schedule event dispathing :id" + id + ":title" + reminder.title +
                      ":body" + reminder.body + ":delivery_time" + delivery +
                      ":notification_type:" + Flag(localTimeBased));
    // The delivery time is sent as text in local time, such as 12/29/2026 10:00:00.
    Send({"Notification_Scheduled", "session_id", SessionId(), "notification_id", id, "notification_title",
          reminder.title, "notification_body", reminder.body, "notification_delivery_time", delivery,
          "notification_type", localTimeBased ? "local_time_based" : "constant_delay_based"});
}

// The list must begin with the event's name, as all three constructors make it; the error message
// below reads that first element.
void NotificationDataDispatcher::Send(norvo::GameEventData data) {
    const norvo::NorvoGameManager* host = norvo::NorvoGameManager::Instance();
    norvo::IGameEventManager* events = host != nullptr ? host->GameEventManager() : nullptr;
    if (events == nullptr) {
        engine::Log::Error("[Notification] There is no game-event module; \"" + data.front() +
                           "\" is not sent");
        return;
    }
    // The pointer is to this function's own parameter, so the list lives only until Send returns;
    // a receiver that needs it longer has to copy it.
    events->DispatchGameEvent(norvo::GameEventType::OnExternalEventCallback, &data);
}

}  // namespace NorvoExternals::NorvoNotification
