/*
 * Turns the stored notification text into a PendingNotifications record and back. Read parses the
 * text and then runs Check over the whole record, so a caller gets either a record that keeps the
 * rules or a failure naming the first one broken. ToText writes the record as it is, without
 * Check.
 */
#include "device/notifications/PendingNotifications.h"

#include <set>

#include "engine/json/RecordJson.h"

namespace device {
namespace {

// Stops at the first broken rule and returns its message; an empty string means that the record
// passed.
std::string Check(const PendingNotifications& read) {
    if (read.nextId < 1) {
        return "nextId: below 1";
    }
    std::set<std::string> channelIds;
    for (const KnownChannel& channel : read.channels) {
        if (channel.importance < 0 || !channelIds.insert(channel.id).second) {
            return "channels: \"" + channel.id + "\" given twice or with a negative importance";
        }
        if (channel.style < 0 || channel.style > 1 || channel.privacy < 0 || channel.privacy > 2) {
            return "channels: \"" + channel.id + "\" with a style or privacy the phone has not";
        }
    }
    std::set<int> ids;
    for (const PendingNotification& notification : read.pending) {
        const std::string which = "pending: id " + std::to_string(notification.id);
        // With nextId 4 the ids 1 to 3 pass. With nextId 1 no pending id can pass, as an id of
        // nextId or above would be given again later.
        if (notification.id < 1 || notification.id >= read.nextId) {
            return which + " outside 1..nextId-1";
        }
        if (!ids.insert(notification.id).second) {
            return which + " given twice";
        }
        // 0 passes. The upper limit, 100 * 366 * 86400 = 3162240000 seconds, does not fit a 32-bit
        // int.
        if (notification.repeatSeconds < 0 ||
            notification.repeatSeconds > PendingNotifications::MaxRepeatSeconds) {
            return which + " repeats after no time it can";
        }
        if (notification.fireAtLocalMs < -PendingNotifications::MaxFireAtLocalMs ||
            notification.fireAtLocalMs > PendingNotifications::MaxFireAtLocalMs) {
            return which + " fires at no time it can";
        }
    }
    return {};
}

}  // namespace

engine::JsonResult<PendingNotifications> PendingNotifications::Read(std::string_view text) {
    auto read = engine::RecordJson::FromText<PendingNotifications>(text);
    if (!read) {
        return read;
    }
    if (std::string error = Check(*read); !error.empty()) {
        return engine::JsonResult<PendingNotifications>::Failure(std::move(error));
    }
    return read;
}

std::string PendingNotifications::ToText() const {
    return engine::RecordJson::ToText(*this);
}

}  // namespace device
