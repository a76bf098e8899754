#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/notifications/Notifications.h"
#include "device/notifications/PendingNotifications.h"
#include "device/stand_in/CallRecord.h"
#include "engine/json/JsonFields.h"
#include "engine/runtime/ScopedHook.h"

namespace device {

// The settings record of the stand-in below.
struct NotificationsSettings final {
    static constexpr std::string_view SettingsName = "Notifications";
    // The first this many schedules are refused, as a phone refuses alarms past its quota.
    int failFirstSchedules = 0;
    // What the phone's settings say of the app's notifications (the native status class's answer).
    bool notificationsEnabled = true;
    // The notification the player tapped to open the app, for runs that start from one; id 0
    // (the phone gives ids from 1): opened from the home screen.
    LaunchNotification launchNotification;
    QUENDLE_JSON_FIELDS(NotificationsSettings, failFirstSchedules, notificationsEnabled, launchNotification)
};

// The phone's local notifications on this machine. What is pending lives in
// <data folder>/device/notifications_pending.json, rewritten whole after each change, so a
// later run sees (and can cancel) what an earlier one left; a file that does not read is set
// aside beside itself with one log line and the phone starts empty. At the start of each frame
// of the engine current at construction, every notification whose time the device clock has
// passed is shown (recorded as "Shown"; on a channel never registered, "Dropped"); a repeating
// one is then due one interval after the time it was due, skipping the intervals already gone.
// Every call is recorded in device/notifications.jsonl.
class LocalNotifications final : public Notifications {
public:
    explicit LocalNotifications(NotificationsSettings settings = {});
    ~LocalNotifications() override;
    LocalNotifications(const LocalNotifications&) = delete;
    LocalNotifications& operator=(const LocalNotifications&) = delete;

    void RegisterChannel(const NotificationChannel& channel) override;
    std::optional<int> Schedule(const std::string& channelId, const LocalNotification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;
    void Initialize(const std::vector<NotificationChannel>& channels) override;
    bool IsInitialized() const override { return _initialized; }
    void SetReschedule(int id, bool reschedule) override;
    void DismissAllDisplayed() override;
    std::optional<LaunchNotification> LaunchedBy() const override { return _launchedBy; }

    // As if the player had opened the app from that notification (none: from the home screen).
    void SetLaunchNotification(std::optional<LaunchNotification> notification) {
        _launchedBy = std::move(notification);
    }

    // Shows what is due by the device clock now; the frame hook calls it.
    void ShowDue();

    const std::vector<PendingNotification>& Pending() const { return _state.pending; }
    const std::vector<KnownChannel>& Channels() const { return _state.channels; }
    const CallRecord& Record() const { return _record; }
    static std::filesystem::path PendingFile();

private:
    void Load();
    void Save();
    bool HasChannel(const std::string& id) const;

    NotificationsSettings _settings;
    int _schedules = 0;
    bool _initialized = false;
    // Shown and not yet dismissed, in this run.
    std::vector<int> _displayed;
    std::optional<LaunchNotification> _launchedBy =
        _settings.launchNotification.id != 0 ? std::optional(_settings.launchNotification) : std::nullopt;
    PendingNotifications _state;
    CallRecord _record{"notifications"};
    engine::ScopedHook _hook;
};

}  // namespace device
