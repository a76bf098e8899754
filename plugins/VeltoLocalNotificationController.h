#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "plugins/VeltoLogController.h"
#include "plugins/VeltoSingleton.h"

namespace velto {

// The studio's door to the phone's local notifications, on one channel of its own. Nothing is
// scheduled or cancelled before Initialize; on a device without the service it logs an error
// and schedules nothing.
class VeltoLocalNotificationController final : public VeltoSingleton<VeltoLocalNotificationController> {
public:
    static constexpr std::string_view TypeName = "VeltoLocalNotificationController";
    static constexpr std::string_view ChannelId = "channel_id";

    // Registers the channel and, when asked, cancels every pending notification of the app.
    // Once: later calls do nothing.
    void Initialize(bool cancelPendingNotifications);
    // Nothing to ask on this platform.
    void RegisterForLocalNotifications() {}
    // Fires at the device's local now plus the delay, and again every delay when `repeats`.
    // Empty icons keep the phone's defaults; the subtitle is not shown on this platform.
    // The phone's id as decimal text; none before Initialize or when the phone refuses it.
    std::optional<std::string> ScheduleNotification(const std::string& title, const std::string& text,
                                                    const std::string& subtitle,
                                                    std::chrono::seconds timeDelayFromNow,
                                                    const std::string& smallIconId,
                                                    const std::string& largeIconId,
                                                    const std::string& customData, bool repeats);
    // Ignores an id that is not a whole decimal int.
    void CancelNotification(const std::string& notificationId);
    void CancelAllNotifications();

    bool IsInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
    std::string _androidChannelId{ChannelId};
    VeltoLogController _logController{VeltoLogLevels::Log, std::string(TypeName)};
};

}  // namespace velto
