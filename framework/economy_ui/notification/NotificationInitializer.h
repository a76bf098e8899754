#pragma once

namespace NorvoExternals::NorvoNotification {

class NotificationInitializer final {
public:
    static constexpr const char* TemplateName = "Notification/NorvoNotification";

    // Makes a copy of the template (an object "NorvoNotification" with the controller),
    // registering the template first when the world has none of that name.
    static void Init();
};

}  // namespace NorvoExternals::NorvoNotification
