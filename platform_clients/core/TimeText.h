#pragma once

#include <cstdint>
#include <string>

namespace platform_clients {

// "Saturday, December 26, 2026 10:30:05 AM" for a Unix time in milliseconds (UTC).
std::string LongDateTimeText(std::int64_t unixMilliseconds);
// A signed span as "[-][d.]hh:mm:ss.fff".
std::string TimeSpanText(std::int64_t milliseconds);

}  // namespace platform_clients
