#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ambient/Ambient.h"
#include "engine/json/JsonFields.h"

#include "engine/time/UnixTime.h"

namespace device {

enum class NotificationImportance { Low, Default, High };
// How a notification of the channel first appears.
enum class NotificationStyle { None, Popup };
// How much of it the lock screen shows.
enum class LockScreenVisibility { Public, Private, Secret };

// A channel of the app's notifications, as the phone's settings show it.
struct NotificationChannel final {
    std::string id;
    std::string name;
    NotificationImportance importance = NotificationImportance::Default;
    std::string description;
    bool showsBadge = true;
    bool lights = false;
    bool vibrates = false;
    bool highPriority = false;
    NotificationStyle style = NotificationStyle::None;
    LockScreenVisibility privacy = LockScreenVisibility::Private;
};

// The notification the player tapped to open the app.
struct LaunchNotification final {
    int id = 0;
    std::string title;
    std::string text;
    std::string channel;
    QUENDLE_JSON_FIELDS(LaunchNotification, id, title, text, channel)
    friend bool operator==(const LaunchNotification&, const LaunchNotification&) = default;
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

    // Registers the channels and counts the service as initialised for the run.
    virtual void Initialize(const std::vector<NotificationChannel>& channels) = 0;
    virtual bool IsInitialized() const = 0;
    // Whether the pending notification comes back after the phone restarts; an id that is not
    // pending is ignored.
    virtual void SetReschedule(int id, bool reschedule) = 0;
    // Takes every shown notification of the app off the screen.
    virtual void DismissAllDisplayed() = 0;
    // The notification that opened the app in this run, or none when it was opened otherwise.
    virtual std::optional<LaunchNotification> LaunchedBy() const = 0;

    // The service of this run; null until one is installed (the game's installer does).
    static Notifications* Current() { return _current.Get(); }
    // Installs a service (nullptr removes it); returns the previous one.
    static Notifications* SetCurrent(Notifications* notifications) { return _current.Set(notifications); }

protected:
    Notifications() = default;
    Notifications(const Notifications&) = default;
    Notifications& operator=(const Notifications&) = default;

private:
    static inline constinit engine::Ambient<Notifications*> _current;
};

}  // namespace device
