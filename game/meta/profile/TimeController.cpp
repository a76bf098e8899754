/*
 * Reads the device clock and derives server time, day numbers and display texts from it. Server
 * time is the device's UTC time plus an offset, which SetServerTimestamp must set first; until
 * then the two are equal. The day checks and the minute sums use the device clock alone. Stamp
 * sums go through the 32-bit helpers, and the text methods work only on their arguments.
 */
#include "game/meta/profile/TimeController.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/time/DeviceClock.h"

namespace quendle {
namespace {

// Stamps and the offset are 32-bit: a nonsense server time from a reply must wrap, not overflow.
int Add32(int a, int b) {
    // Unsigned addition wraps where signed overflow would be undefined: 2147483647 plus 1 becomes
    // -2147483648.
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

int Subtract32(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

int Minutes32(int minutes) {
    // Negative minutes work too, since the wrapped product converts back: -1 gives -60.
    return static_cast<int>(static_cast<std::uint32_t>(minutes) * 60U);
}

int Seconds32(engine::UnixSeconds seconds) {
    return static_cast<int>(seconds.value);
}

// Two is the least width, not the most: 5 gives "05" and 100 gives "100". The buffer has room for
// the longest 32-bit number with its sign.
std::string TwoDigits(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

}  // namespace

int TimeController::GetClientUTCTimestamp() const {
    return Seconds32(engine::DeviceClock::Current().UtcNowSeconds());
}

void TimeController::SetServerTimestamp(int serverTime) {
    // With server time 1000 and device time 940 the offset is 60, so at device time 950 the server
    // time reads 1010.
    _serverOffset = Subtract32(serverTime, GetClientUTCTimestamp());
}

int TimeController::GetServerUTCTimestamp() const {
    return Add32(GetClientUTCTimestamp(), _serverOffset);
}

int TimeController::GetServerLocalTimestamp() const {
    // The device's local time minus its UTC time is the zone shift, for example 7200 s at two
    // hours ahead of UTC.
    return Add32(GetServerUTCTimestamp(), Subtract32(GetClientTimestamp(), GetClientUTCTimestamp()));
}

int TimeController::GetClientTimestamp() const {
    return Seconds32(engine::DeviceClock::Current().LocalNowSeconds());
}

int TimeController::GetPassedDaysUntilNow() const {
    // Counted in local time, so the number changes at local midnight.
    return static_cast<int>(engine::DeviceClock::Current().LocalNowSeconds().value / SecondsPerDay);
}

double TimeController::GetTotalPassedDaysUntilNow() const {
    return static_cast<double>(GetPassedDaysUntilNow());
}

int TimeController::DateTimeToTimeStamp(DateTime dateTime) {
    return static_cast<int>(std::trunc(dateTime.time_since_epoch().count()));
}

// No zone shift is removed, so the result compares with GetClientTimestamp, not with the UTC
// stamp.
int TimeController::DateTimeToTimeStamp(LocalDateTime dateTime) {
    return static_cast<int>(std::trunc(dateTime.time_since_epoch().count()));
}

TimeController::DateTime TimeController::UnixTimeStampToDateTime(double seconds) {
    return DateTime(std::chrono::duration<double>(seconds));
}

TimeController::LocalDateTime TimeController::TimeStampToLocalDateTime(double seconds) const {
    const auto offset = engine::DeviceClock::Current().UtcOffset();
    return LocalDateTime(std::chrono::duration<double>(seconds + static_cast<double>(offset.count())));
}

bool TimeController::CheckCurrentDayFutureFromGivenUTCTimestamp(int stamp) const {
    // Compares day numbers, not elapsed time: a stamp of 86399 is on an earlier day than 86400,
    // one second later, while 86400 and 172799 share a day.
    return stamp <= 0 || stamp / SecondsPerDay < GetClientUTCTimestamp() / SecondsPerDay;
}

bool TimeController::CheckCurrentDayFutureFromGivenTimestamp(int stamp) const {
    // The stamp must be a local one, as GetClientTimestamp gives, or the day would change at the
    // wrong hour.
    return stamp <= 0 || stamp / SecondsPerDay < GetClientTimestamp() / SecondsPerDay;
}

int TimeController::AddMinutesToCurrentTimestamp(int minutes) const {
    return Add32(GetClientUTCTimestamp(), Minutes32(minutes));
}

int TimeController::AddMinutesToGivenTimestamp(int stamp, int minutes) {
    return Add32(stamp, Minutes32(minutes));
}

// Smaller units are dropped as the time grows: 90000 gives "1 day" and 3605 gives "1h". withSec
// matters only when hours and minutes are both shown: 3725 gives "1h 2m 5s " or "1h 2m ".
std::string TimeController::GetPrettyTimeText(int seconds, bool withSec) {
    const int days = seconds / SecondsPerDay;
    const int hours = seconds / 3600 % 24;
    const int minutes = seconds / 60 % 60;
    const int secs = seconds % 60;
    if (days > 1) {
        return std::to_string(days) + " days";
    }
    if (days == 1) {
        return "1 day";
    }
    if (hours > 0 && minutes > 0) {
        return withSec ? std::to_string(hours) + "h " + std::to_string(minutes) + "m " +
                             std::to_string(secs) + "s "
                       : std::to_string(hours) + "h " + std::to_string(minutes) + "m ";
    }
    if (hours > 0) {
        return std::to_string(hours) + "h";
    }
    if (minutes > 0) {
        return secs > 0 ? std::to_string(minutes) + "m " + std::to_string(secs) + "s "
                        : std::to_string(minutes) + "m";
    }
    return std::to_string(secs) + "s ";
}

std::string TimeController::GetPrettyTimeTextAlternate(int seconds, bool withSec) {
    const int days = seconds / SecondsPerDay;
    const int hours = seconds / 3600 % 24;
    const int minutes = seconds / 60 % 60;
    const int secs = seconds % 60;
    if (days > 0 || hours > 0) {
        // Days are folded into the hours: 93784 s is 1 day, 2 h, 3 min and 4 s, shown as
        // "26:03:04", or "26:03" without seconds.
        const std::string head = TwoDigits(days * 24 + hours) + ":" + TwoDigits(minutes);
        return withSec ? head + ":" + TwoDigits(secs) : head;
    }
    return withSec ? TwoDigits(minutes) + ":" + TwoDigits(secs) : TwoDigits(minutes);
}

std::string TimeController::GetNumberText(int value) {
    // Widened before the sign is turned, because the lowest int has no positive counterpart in 32
    // bits.
    const std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    std::string text = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left form whole groups: in 12345 that is before the
        // 3, with three left. The test on i keeps 123 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    return text;
}

}  // namespace quendle
