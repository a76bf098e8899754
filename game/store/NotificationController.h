#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace quendle {

// Local notifications. Only the menu's calls are here, each overridable and scheduling nothing:
// this build has no notification service.
class NotificationController : public engine::Component {
public:
    virtual void RegisterNotification() {}
    // The rescheduling routine, run on this controller: it waits 10 s of game time, then
    // reschedules the free-gift reminders.
    virtual engine::Routine ScheduleNotifications();
};

}  // namespace quendle
