/*
 * Supplies a routine that ends at once; the co_return alone makes it a coroutine.
 */
#include "game/store/NotificationController.h"

namespace quendle {

engine::Routine NotificationController::ScheduleNotifications() {
    co_return;
}

}  // namespace quendle
