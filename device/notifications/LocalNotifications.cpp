/*
 * Plays the phone's part for local notifications: channels and pending entries are kept in one
 * state that is loaded at construction and written back whole after changes. Scheduling only
 * queues an entry; ShowDue, run by the frame hook, later shows or drops it and then moves a
 * repeating entry on or removes a single one. Calls are recorded whether or not they change
 * anything. The displayed ids, the schedule count and the initialised flag live only in memory, so
 * a new object starts them afresh.
 */
#include "device/notifications/LocalNotifications.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "device/stand_in/KeptFile.h"
#include "engine/files/Files.h"
#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/time/DeviceClock.h"

namespace device {
LocalNotifications::LocalNotifications(NotificationsSettings settings) : _settings(settings) {
    Load();
    // With no engine current there is no hook, and due entries wait until ShowDue is called
    // directly.
    if (engine::Engine* current = engine::Engine::Current()) {
        // The hook captures this. _hook is the last member, so it is destroyed first, while the
        // state ShowDue uses still exists.
        _hook = current->AddScopedFrameHook(engine::FramePhase::BeginFrame, [this] { ShowDue(); });
    }
}

LocalNotifications::~LocalNotifications() = default;

// Built from the data folder at each call, so a changed folder takes effect at the next read or
// write.
std::filesystem::path LocalNotifications::PendingFile() {
    return engine::Files::DataFolder() / "device" / PendingNotifications::FileName;
}

void LocalNotifications::Load() {
    // When nothing readable comes back, _state keeps its default contents.
    if (auto kept = ReadKeptFile<PendingNotifications>(PendingFile(), &PendingNotifications::Read,
                                                       "[NOTIFICATIONS] The pending notifications",
                                                       "the phone starts with none")) {
        _state = std::move(*kept);
    }
}

void LocalNotifications::Save() {
    // A failed write is only logged: the change stays in memory, and the next Save writes the
    // whole state again.
    if (const auto written = engine::Files::WriteAllText(PendingFile(), _state.ToText()); !written) {
        engine::Log::Warning("[NOTIFICATIONS] " + written.Error());
    }
}

bool LocalNotifications::HasChannel(const std::string& id) const {
    return std::any_of(_state.channels.begin(), _state.channels.end(),
                       [&](const KnownChannel& channel) { return channel.id == id; });
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    // The values are positional, and swapped neighbouring bools would still compile. Enums are
    // kept as their numbers (Low 0, Default 1, High 2), so reordering the enumerators would change
    // what a saved file means.
    KnownChannel known{channel.id,
                       channel.name,
                       static_cast<int>(channel.importance),
                       channel.description,
                       channel.showsBadge,
                       channel.lights,
                       channel.vibrates,
                       channel.highPriority,
                       static_cast<int>(channel.style),
                       static_cast<int>(channel.privacy)};
    _record.Add("RegisterChannel", engine::RecordJson::ToValue(known));
    // Replacing in place keeps one entry per channel id, which HasChannel and the kept file rely
    // on.
    auto found = std::find_if(_state.channels.begin(), _state.channels.end(),
                              [&](const KnownChannel& kept) { return kept.id == channel.id; });
    if (found != _state.channels.end()) {
        *found = std::move(known);
    } else {
        _state.channels.push_back(std::move(known));
    }
    Save();
}

// The channel is not checked here; an unregistered one matters only when the notification comes
// due. A negative repeat interval is clamped to 0 and so fires once.
std::optional<int> LocalNotifications::Schedule(const std::string& channelId,
                                                const LocalNotification& notification) {
    // Kept within what the file holds, so that what is written reads back.
    PendingNotification pending{
        0,
        channelId,
        notification.title,
        notification.text,
        std::clamp(notification.fireTime.value, -PendingNotifications::MaxFireAtLocalMs,
                   PendingNotifications::MaxFireAtLocalMs),
        notification.smallIcon,
        notification.largeIcon,
        notification.intentData,
        std::clamp<std::int64_t>(notification.repeatInterval.count(), 0,
                                 PendingNotifications::MaxRepeatSeconds)};
    engine::JsonValue details = engine::RecordJson::ToValue(pending);
    // The id is still the placeholder 0; a refused call is recorded without one.
    details.erase("id");
    // The call is counted before the comparison: with failFirstSchedules 1, the first call (1 <=
    // 1) is refused and the second (2 <= 1) goes through. The largest int is never given out,
    // because the increment below would overflow.
    if (++_schedules <= _settings.failFirstSchedules || _state.nextId == std::numeric_limits<int>::max()) {
        details["refused"] = true;
        _record.Add("Schedule", std::move(details));
        engine::Log::Warning("[NOTIFICATIONS] The phone refused a notification");
        return std::nullopt;
    }
    // Refused calls use up no id, and nextId is saved with the state, so a cancelled id is not
    // given out again.
    pending.id = _state.nextId++;
    details["id"] = pending.id;
    _record.Add("Schedule", std::move(details));
    _state.pending.push_back(std::move(pending));
    Save();
    // pending has been moved from, so the id is read from the stored entry.
    return _state.pending.back().id;
}

void LocalNotifications::Cancel(int id) {
    const auto removed =
        std::erase_if(_state.pending, [id](const PendingNotification& p) { return p.id == id; });
    _record.Add("Cancel", {{"id", id}, {"wasPending", removed > 0}});
    if (removed > 0) {
        Save();
    }
}

void LocalNotifications::CancelAll() {
    // Counted before the clear. Channels and nextId stay, so later ids go on from where they were.
    _record.Add("CancelAll", {{"cancelled", _state.pending.size()}});
    _state.pending.clear();
    Save();
}

void LocalNotifications::Initialize(const std::vector<NotificationChannel>& channels) {
    // Each channel makes its own record entry and file write, ahead of the Initialize entry.
    for (const NotificationChannel& channel : channels) {
        RegisterChannel(channel);
    }
    _initialized = true;
    _record.Add("Initialize", {{"channels", channels.size()}});
}

void LocalNotifications::SetReschedule(int id, bool reschedule) {
    auto found = std::find_if(_state.pending.begin(), _state.pending.end(),
                              [id](const PendingNotification& pending) { return pending.id == id; });
    _record.Add("SetReschedule",
                {{"id", id}, {"reschedule", reschedule}, {"wasPending", found != _state.pending.end()}});
    if (found != _state.pending.end()) {
        found->reschedule = reschedule;
        Save();
    }
}

void LocalNotifications::DismissAllDisplayed() {
    _record.Add("DismissAllDisplayed", {{"dismissed", _displayed.size()}});
    // An id is added at each showing, so a repeating notification shown twice counts as two.
    _displayed.clear();
}

void LocalNotifications::ShowDue() {
    // Far enough past the fire times' range that nothing there is missed, near enough to count
    // intervals without overflow.
    const std::int64_t now =
        std::clamp(engine::DeviceClock::Current().LocalNowMilliseconds().value,
                   -2 * PendingNotifications::MaxFireAtLocalMs, 2 * PendingNotifications::MaxFireAtLocalMs);
    bool changed = false;
    for (auto it = _state.pending.begin(); it != _state.pending.end();) {
        // An entry due exactly now is shown.
        if (it->fireAtLocalMs > now) {
            ++it;
            continue;
        }
        // Copied before the entry moves on, so the record holds the time it was due beside the
        // time it was noticed.
        engine::JsonValue details = engine::RecordJson::ToValue(*it);
        details["atLocalMs"] = now;
        const bool shown = HasChannel(it->channelId);
        _record.Add(shown ? "Shown" : "Dropped", std::move(details));
        if (shown) {
            _displayed.push_back(it->id);
        }
        changed = true;
        const std::int64_t period = it->repeatSeconds * 1000;
        // The first due time strictly after now, on the original rhythm. Due at 1000 with period
        // 2000 and now 6000: 5000 / 2000 = 2, plus 1 is 3, so next is 7000.
        const std::int64_t next =
            period > 0 ? it->fireAtLocalMs + ((now - it->fireAtLocalMs) / period + 1) * period : 0;
        // A repeat whose next time lies beyond the range the file holds ends here. Dropped entries
        // repeat just as shown ones do.
        if (period > 0 && next <= PendingNotifications::MaxFireAtLocalMs) {
            it->fireAtLocalMs = next;
            ++it;
        } else {
            // erase returns the following entry, so the loop must not advance again.
            it = _state.pending.erase(it);
        }
    }
    if (changed) {
        Save();
    }
}

}  // namespace device
