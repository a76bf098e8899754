#pragma once

namespace norvo {

// The start hook of the local-notification add-on, run by every framework host that wakes.
// The add-on is not in this build: the hook creates nothing and says so.
class NotificationInitializer final {
public:
    static void Init();
};

}  // namespace norvo
