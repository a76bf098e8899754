#pragma once

#include <cstdint>

#include "engine/time/UnixTime.h"

namespace engine {

// A broken-down date and time (proleptic Gregorian) of a Unix-counted instant: of UTC for
// DeviceClock::UtcNowMilliseconds, of the wall clock for LocalNowMilliseconds.
struct CalendarTime final {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int dayOfWeek = 4;  // 0 = Sunday; 1970-01-01 was a Thursday

    static CalendarTime FromUnix(UnixMilliseconds instant);
    // Fields out of range carry over (month 13 is January of the next year), as date arithmetic
    // expects.
    UnixMilliseconds ToUnix() const;

    // Whole days since 1970-01-01, floored, so an instant before midnight of the epoch is day -1.
    static std::int64_t DaysSinceEpoch(UnixMilliseconds instant);

    friend bool operator==(const CalendarTime&, const CalendarTime&) = default;
};

}  // namespace engine
