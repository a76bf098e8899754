#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace quendle {

// The game's reminders on the phone: free gold waiting after one, three and seven days (the
// seventh repeating weekly), lives full, and the tournament's last hours and end. Each reminder
// has a preferences key holding the phone's id of the one last scheduled (the empty text when
// none was given), so that setting it again first cancels the one before: at most one is
// pending per key. Every launch cancels all that are pending.
class NotificationController : public engine::Component {
public:
    static constexpr std::string_view LifeFullNotificationIdKey = "LifeFullNotificationId";
    static constexpr std::string_view TournamentAboutToFinishNotificationIdKey =
        "TournamentAboutToFinishNotificationId";
    static constexpr std::string_view TournamentFinishNotificationIdKey = "TournamentFinishNotificationId";
    // The reminders are rescheduled this long (game time) after a menu start or a focus gain.
    static constexpr double RescheduleDelaySeconds = 10.0;
    // The tournament's "last hours" reminder comes this long before its end.
    static constexpr int TournamentLastHoursSeconds = 6 * 3600;

    // "Day" + day + "NotificationId".
    static std::string FreeGiftNotificationIdKey(int day);

    void Start() override;
    void OnApplicationFocus(bool focused) override;

    virtual void RegisterNotification();
    bool IsRegisterCompleted() const { return _registerCompleted; }
    // Waits 10 s of game time, then reschedules the free-gift reminders of days 1, 3 and 7.
    virtual engine::Routine ScheduleNotifications();
    void SetFreeGiftNotification(int day, bool repeats);
    // The seconds until lives are full; 0 or less only cancels the reminder.
    virtual void SetLifeFullNotification(int timestampToFullLife);
    void SetTournamentAboutToFinishNotification(int secondsToEnd);
    void SetTournamentFinishNotification(int secondsToEnd);

private:
    // Cancels what the key names; then, when `delay` is above 0, schedules and stores the new id.
    void Reschedule(std::string_view key, const std::string& title, const std::string& text,
                    std::chrono::seconds delay, bool repeats);

    bool _registerCompleted = false;
};

}  // namespace quendle
