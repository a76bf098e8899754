/*
 * Converts between a millisecond count and calendar fields by splitting the count into whole days,
 * which the chrono calendar handles, and the time within the day.
 */
#include "engine/time/CalendarTime.h"

#include <chrono>

namespace engine {
namespace {

constexpr std::int64_t millisecondsPerDay = 86'400'000;

// Integer division truncates towards zero, so -1 ms would land on day 0; the correction makes it
// day -1.
std::int64_t FloorDivide(std::int64_t value, std::int64_t by) {
    const std::int64_t quotient = value / by;
    return (value % by != 0 && (value < 0) != (by < 0)) ? quotient - 1 : quotient;
}

}  // namespace

std::int64_t CalendarTime::DaysSinceEpoch(UnixMilliseconds instant) {
    return FloorDivide(instant.value, millisecondsPerDay);
}

CalendarTime CalendarTime::FromUnix(UnixMilliseconds instant) {
    using namespace std::chrono;
    const std::int64_t days = DaysSinceEpoch(instant);
    // Flooring keeps this within 0..86'399'999 for negative instants too: -1 gives 86'399'999,
    // which is 23:59:59.999.
    const std::int64_t inDay = instant.value - days * millisecondsPerDay;
    const year_month_day date{sys_days{std::chrono::days{days}}};
    CalendarTime time;
    time.year = static_cast<int>(date.year());
    time.month = static_cast<int>(static_cast<unsigned>(date.month()));
    time.day = static_cast<int>(static_cast<unsigned>(date.day()));
    time.hour = static_cast<int>(inDay / 3'600'000);
    time.minute = static_cast<int>(inDay / 60'000 % 60);
    time.second = static_cast<int>(inDay / 1000 % 60);
    time.millisecond = static_cast<int>(inDay % 1000);
    time.dayOfWeek = static_cast<int>(weekday{sys_days{std::chrono::days{days}}}.c_encoding());
    return time;
}

// The dayOfWeek field is not read.
UnixMilliseconds CalendarTime::ToUnix() const {
    using namespace std::chrono;
    const int monthIndex = month - 1;
    // Month 13 has index 12, giving carry 1 and January; month 0 has index -1, giving carry -1 and
    // December.
    const int yearCarry = static_cast<int>(FloorDivide(monthIndex, 12));
    const int normalMonth = monthIndex - yearCarry * 12 + 1;
    const sys_days first{year_month_day{std::chrono::year{year + yearCarry},
                                        std::chrono::month{static_cast<unsigned>(normalMonth)},
                                        std::chrono::day{1}}};
    // Days are counted on from the first of the month, so day 0 is the last day of the month
    // before.
    const std::int64_t days = first.time_since_epoch().count() + (day - 1);
    // The fields are widened before multiplying, as 597 hours in milliseconds already exceed a
    // 32-bit int.
    return {days * millisecondsPerDay + static_cast<std::int64_t>(hour) * 3'600'000 +
            static_cast<std::int64_t>(minute) * 60'000 + static_cast<std::int64_t>(second) * 1000 +
            millisecond};
}

}  // namespace engine
