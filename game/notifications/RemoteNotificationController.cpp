/*
 * Passes the push token through to the preferences key kept by OneSignalController, so both
 * classes share one stored value, and takes the user controller from the locator on Start when
 * there is one.
 */
#include "game/notifications/RemoteNotificationController.h"

#include "game/core/ControllerManager.h"
#include "game/notifications/OneSignalController.h"

namespace quendle {

std::string RemoteNotificationController::PushToken() {
    return OneSignalController::PushToken();
}

void RemoteNotificationController::SetPushToken(const std::string& value) {
    OneSignalController::SetPushToken(value);
}

void RemoteNotificationController::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
    }
}

}  // namespace quendle
