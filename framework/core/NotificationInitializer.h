#pragma once

#include "framework/core/AddOnHook.h"

namespace norvo {

// The start hook of the retention-notification add-on, run by every framework host that wakes.
// Without the add-on's installer there is nothing to start, and the hook says so.
class NotificationInitializer final {
public:
    static void Init();
    static AddOnHook& Hook();
};

}  // namespace norvo
