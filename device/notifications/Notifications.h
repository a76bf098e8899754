#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "engine/time/UnixTime.h"

namespace device {

enum class NotificationImportance { Low, Default, High };

// A channel of the app's notifications, as the phone's settings show it.
struct NotificationChannel final {
    std::string id;
    std::string name;
    NotificationImportance importance = NotificationImportance::Default;
    std::string description;
};

// One local notification to schedule. An empty icon keeps the phone's default one.
struct LocalNotification final {
    std::string title;
    std::string text;
    // The device's local wall-clock time (UTC plus its offset) at which it fires.
    engine::UnixMilliseconds fireTime;
    std::string smallIcon;
    std::string largeIcon;
    // Handed back to the app when the player opens it.
    std::string intentData;
    // Zero: fires once; else fires again each interval after the first time.
    std::chrono::seconds repeatInterval{0};
};

// The phone's local notifications: channels, and notifications scheduled on them that the phone
// shows at their time, even when the app does not run. The ids are the phone's.
class Notifications {
public:
    virtual ~Notifications() = default;

    // Creates the channel, or updates its texts when it exists.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // The notification's id, or none when the phone refuses it.
    virtual std::optional<int> Schedule(const std::string& channelId,
                                        const LocalNotification& notification) = 0;
    // An id that is not pending is ignored.
    virtual void Cancel(int id) = 0;
    // Cancels every pending notification of the app.
    virtual void CancelAll() = 0;

    // The service of this run; null until one is installed (the game's installer does).
    static Notifications* Current() { return _current; }
    // Installs a service (nullptr removes it); returns the previous one.
    static Notifications* SetCurrent(Notifications* notifications) {
        return std::exchange(_current, notifications);
    }

protected:
    Notifications() = default;
    Notifications(const Notifications&) = default;
    Notifications& operator=(const Notifications&) = default;

private:
    static inline Notifications* _current = nullptr;
};

}  // namespace device
