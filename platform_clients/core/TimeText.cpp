#include "platform_clients/core/TimeText.h"

#include <array>
#include <chrono>
#include <cstdio>

namespace platform_clients {

std::string LongDateTimeText(std::int64_t unixMilliseconds) {
    using namespace std::chrono;
    static constexpr std::array<const char*, 7> dayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                            "Thursday", "Friday", "Saturday"};
    static constexpr std::array<const char*, 12> monthNames = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    const sys_time<milliseconds> instant{milliseconds(unixMilliseconds)};
    const sys_days day = floor<days>(instant);
    const year_month_day date{day};
    const weekday weekDay{day};
    const hh_mm_ss clock{floor<seconds>(instant - day)};
    const int hour = static_cast<int>(clock.hours().count());
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    std::array<char, 96> text{};
    std::snprintf(text.data(), text.size(), "%s, %s %u, %d %d:%02d:%02d %s", dayNames[weekDay.c_encoding()],
                  monthNames[static_cast<unsigned>(date.month()) - 1], static_cast<unsigned>(date.day()),
                  static_cast<int>(date.year()), hour12, static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), hour < 12 ? "AM" : "PM");
    return text.data();
}

std::string TimeSpanText(std::int64_t milliseconds) {
    const bool negative = milliseconds < 0;
    const std::uint64_t total = negative ? 0 - static_cast<std::uint64_t>(milliseconds) : milliseconds;
    const std::uint64_t dayCount = total / 86'400'000;
    const std::uint64_t hours = total / 3'600'000 % 24;
    const std::uint64_t minutes = total / 60'000 % 60;
    const std::uint64_t seconds = total / 1000 % 60;
    const std::uint64_t rest = total % 1000;
    std::array<char, 64> text{};
    if (dayCount > 0) {
        std::snprintf(text.data(), text.size(), "%s%llu.%02llu:%02llu:%02llu.%03llu", negative ? "-" : "",
                      static_cast<unsigned long long>(dayCount), static_cast<unsigned long long>(hours),
                      static_cast<unsigned long long>(minutes), static_cast<unsigned long long>(seconds),
                      static_cast<unsigned long long>(rest));
    } else {
        std::snprintf(text.data(), text.size(), "%s%02llu:%02llu:%02llu.%03llu", negative ? "-" : "",
                      static_cast<unsigned long long>(hours), static_cast<unsigned long long>(minutes),
                      static_cast<unsigned long long>(seconds), static_cast<unsigned long long>(rest));
    }
    return text.data();
}

}  // namespace platform_clients
