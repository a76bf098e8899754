#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonFields.h"
#include "engine/json/JsonResult.h"

namespace device {

// A scheduled notification as the phone keeps it between runs.
struct PendingNotification final {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    std::int64_t fireAtLocalMs = 0;
    std::string smallIcon;
    std::string largeIcon;
    std::string intentData;
    std::int64_t repeatSeconds = 0;
    // Kept over a restart of the phone.
    bool reschedule = false;

    QUENDLE_JSON_FIELDS(PendingNotification, id, channelId, title, text, fireAtLocalMs, smallIcon, largeIcon,
                        intentData, repeatSeconds, reschedule)
    friend bool operator==(const PendingNotification&, const PendingNotification&) = default;
};

struct KnownChannel final {
    std::string id;
    std::string name;
    int importance = 0;
    std::string description;
    bool showsBadge = false;
    bool lights = false;
    bool vibrates = false;
    bool highPriority = false;
    int style = 0;
    int privacy = 0;

    QUENDLE_JSON_FIELDS(KnownChannel, id, name, importance, description, showsBadge, lights, vibrates,
                        highPriority, style, privacy)
    friend bool operator==(const KnownChannel&, const KnownChannel&) = default;
};

// What the phone keeps of the app's notifications: its channels, what is pending and the next
// id it gives (ids only grow, also across runs).
struct PendingNotifications final {
    static constexpr const char* FileName = "notifications_pending.json";
    // Fire times run to the end of the year 9999 on either side of 1970, repeats to a century.
    static constexpr std::int64_t MaxFireAtLocalMs = 253402300799999;
    static constexpr std::int64_t MaxRepeatSeconds = 100LL * 366 * 86400;

    int nextId = 1;
    std::vector<KnownChannel> channels;
    std::vector<PendingNotification> pending;

    QUENDLE_JSON_FIELDS(PendingNotifications, nextId, channels, pending)
    friend bool operator==(const PendingNotifications&, const PendingNotifications&) = default;

    // The file's text read and checked: every id above 0, below nextId and given once; fire
    // times and repeats within their ranges; importances not negative; channel ids given once.
    static engine::JsonResult<PendingNotifications> Read(std::string_view text);
    std::string ToText() const;
};

}  // namespace device
