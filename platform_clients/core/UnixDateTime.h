#pragma once

#include <cstdint>

#include "engine/time/CalendarTime.h"

namespace platform_clients {

// Whose clock a broken-down date and time reads.
enum class DateTimeKind { Utc, Local };

// The UTC date and time ms milliseconds after 1970-01-01 00:00:00 UTC.
engine::CalendarTime FromUnixMilliseconds(std::int64_t ms);
// Milliseconds since 1970-01-01 00:00:00 UTC; a local date and time is first moved to UTC by the
// offset that the device's time zone has at that date (summer time included).
std::int64_t ToUnixMilliseconds(const engine::CalendarTime& time, DateTimeKind kind);

}  // namespace platform_clients
