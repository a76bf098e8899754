#pragma once

#include "engine/core/Component.h"

namespace quendle {

// Push notifications. Only the menu's call is here, overridable and doing nothing: this build has
// no push service.
class OneSignalController : public engine::Component {
public:
    virtual void RegisterForPushNotifications() {}
};

}  // namespace quendle
