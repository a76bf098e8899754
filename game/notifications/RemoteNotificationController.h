#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "plugins/VeltoLogController.h"

namespace quendle {

class UserController;

// Remote notifications beside the push service: topics are not used by this game, so its
// operations do nothing; the push token is the one the push service's registration keeps.
class RemoteNotificationController : public engine::Component {
public:
    // Empty when absent; writing an empty text deletes the key.
    static std::string PushToken();
    static void SetPushToken(const std::string& value);

    void Start() override;

    virtual void RegisterRemoteNotification() {}
    virtual void SubscribeToTopic(const std::string& topic) { (void)topic; }
    virtual void UnsubscribeToTopic(const std::string& topic) { (void)topic; }

private:
    engine::ObjectRef<UserController> _userController;
    velto::VeltoLogController _logController{velto::VeltoLogLevels::Log, "RemoteNotificationController"};
};

}  // namespace quendle
