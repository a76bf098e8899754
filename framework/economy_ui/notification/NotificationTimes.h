#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace NorvoExternals::NorvoNotification {

// The remote texts of the time-of-day mode, read strictly: anything else gives none, and the
// caller schedules nothing rather than a reminder at no meaningful time.

// A tolerance "HH:mm" (hours 0-23 in one or two digits, minutes in two).
std::optional<std::chrono::minutes> ReadTolerance(std::string_view text);
// A local time of day "HH:mm" or "HH:mm:ss" (hours in one or two digits).
std::optional<std::chrono::seconds> ReadTimeOfDay(std::string_view text);

struct LocalDelivery final {
    // Local wall-clock time counted like a Unix time.
    std::int64_t atLocalMs = 0;
    // The scheduled time of today minus now, whole seconds toward zero.
    std::chrono::seconds difference{0};
    bool nextDay = false;
};

// Today at that time of day, or tomorrow when less than the tolerance remains until it (which
// includes a time already passed today).
LocalDelivery NextLocalDelivery(std::int64_t nowLocalMs, std::chrono::seconds timeOfDay,
                                std::chrono::minutes tolerance);

// "MM/dd/yyyy HH:mm:ss" of a local time, digits only whatever the locale.
std::string DateTimeText(std::int64_t localMs);

}  // namespace NorvoExternals::NorvoNotification
