/*
 * Formats an instant as a UTC date with fixed English day and month names.
 */
#include "game/store/UniversalDateText.h"

#include <array>
#include <cstdio>

#include "engine/time/CalendarTime.h"

namespace quendle {

std::string UniversalFullDateTime(engine::UnixSeconds instant) {
    // Sunday comes first because dayOfWeek indexes the table directly, while month counts from 1
    // and is shifted down.
    static constexpr std::array<const char*, 7> Days{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                     "Thursday", "Friday", "Saturday"};
    static constexpr std::array<const char*, 12> Months{"January",   "February", "March",    "April",
                                                        "May",       "June",     "July",     "August",
                                                        "September", "October",  "November", "December"};
    const engine::CalendarTime time = engine::CalendarTime::FromUnix({instant.value * 1000});
    // The longest names give 37 characters, as in "Wednesday, 30 September 2026 23:59:59", so 64
    // leaves room for the terminator.
    std::array<char, 64> text{};
    // Digits only: snprintf's %d takes nothing from the locale.
    std::snprintf(text.data(), text.size(), "%s, %02d %s %04d %02d:%02d:%02d", Days.at(time.dayOfWeek),
                  time.day, Months.at(time.month - 1), time.year, time.hour, time.minute, time.second);
    return text.data();
}

}  // namespace quendle
