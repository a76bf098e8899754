/*
 * Turns the game's reminders into phone notifications through the plugin. The setters work out a
 * delay and a text and hand them to Reschedule, which cancels the notification stored under the
 * key, then schedules the new one and stores its id. Gaining focus starts a routine that sets the
 * three free-gift reminders after a wait.
 */
#include "game/notifications/NotificationController.h"

#include "engine/prefs/Preferences.h"
#include "engine/routine/Waits.h"
#include "plugins/VeltoLocalNotificationController.h"

namespace quendle {
namespace {

using velto::VeltoLocalNotificationController;

constexpr const char* SmallIcon = "ic_stat_onesignal_default";
constexpr const char* LargeIcon = "ic_onesignal_large_icon_default";
constexpr const char* GameTitle = "Quendle";

VeltoLocalNotificationController* Plugin() {
    return VeltoLocalNotificationController::Instance();
}

}  // namespace

std::string NotificationController::FreeGiftNotificationIdKey(int day) {
    return "Day" + std::to_string(day) + "NotificationId";
}

void NotificationController::Start() {
    if (VeltoLocalNotificationController* plugin = Plugin()) {
        plugin->Initialize(true);
    }
}

void NotificationController::OnApplicationFocus(bool focused) {
    if (focused) {
        // Each focus gain starts its own routine and stops no earlier one, so the last to finish
        // decides the fire times.
        StartRoutine(ScheduleNotifications());
    }
}

void NotificationController::RegisterNotification() {
    _registerCompleted = true;
}

engine::Routine NotificationController::ScheduleNotifications() {
    co_await engine::WaitForSeconds(RescheduleDelaySeconds);
    SetFreeGiftNotification(1, false);
    SetFreeGiftNotification(3, false);
    SetFreeGiftNotification(7, true);
}

void NotificationController::SetFreeGiftNotification(int day, bool repeats) {
    Reschedule(FreeGiftNotificationIdKey(day), GameTitle, "🎁 Come and Claim Free Golds! 🎁",
               std::chrono::seconds(std::int64_t{day} * 86400), repeats);
}

void NotificationController::SetLifeFullNotification(int timestampToFullLife) {
    Reschedule(LifeFullNotificationIdKey, GameTitle, "❤️ Life is Full ❤️",
               std::chrono::seconds(timestampToFullLife), false);
}

void NotificationController::SetTournamentAboutToFinishNotification(int secondsToEnd) {
    // With 21601 s left the delay is 1 s; with 21600 or fewer it isn't positive, so Reschedule
    // only cancels. The subtraction is done in 64 bits, so a very negative input can't overflow.
    Reschedule(TournamentAboutToFinishNotificationIdKey, "Hurry Up!", "🎁 Last hours of Brick Tournament! 🎁",
               std::chrono::seconds(std::int64_t{secondsToEnd} - TournamentLastHoursSeconds), false);
}

void NotificationController::SetTournamentFinishNotification(int secondsToEnd) {
    Reschedule(TournamentFinishNotificationIdKey, "Brick Tournament Finished!",
               "🎁 Come and get your reward! 🎁", std::chrono::seconds(secondsToEnd), false);
}

void NotificationController::Reschedule(std::string_view key, const std::string& title,
                                        const std::string& text, std::chrono::seconds delay, bool repeats) {
    VeltoLocalNotificationController* plugin = Plugin();
    // Without the plugin the stored id is left alone, so a later call can still cancel by it.
    if (plugin == nullptr) {
        return;
    }
    engine::Preferences& preferences = engine::Preferences::Current();
    if (preferences.HasKey(key)) {
        plugin->CancelNotification(preferences.GetString(key));
    }
    // This check follows the cancel, so that a time already past still removes the old reminder.
    if (delay.count() <= 0) {
        return;
    }
    const auto id = plugin->ScheduleNotification(title, text, "", delay, SmallIcon, LargeIcon, "", repeats);
    // Written even when no id came back, so that the key stops naming the notification cancelled
    // above.
    preferences.SetString(key, id.value_or(""));
}

}  // namespace quendle
