#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace quendle {

// The game's clock in 32-bit Unix seconds: the device's UTC and local time stamps, a server time
// from the offset the last backend time stamp set, day numbers for daily resets and the duration
// texts of the countdown labels.
class TimeController final : public engine::Component {
public:
    using DateTime = std::chrono::sys_time<std::chrono::duration<double>>;
    using LocalDateTime = std::chrono::local_time<std::chrono::duration<double>>;

    static constexpr int SecondsPerDay = 86400;

    int GetClientUTCTimestamp() const;
    void SetServerTimestamp(int serverTime);
    int GetServerUTCTimestamp() const;
    int GetServerLocalTimestamp() const;
    int GetClientTimestamp() const;
    int GetPassedDaysUntilNow() const;
    double GetTotalPassedDaysUntilNow() const;
    // Seconds since 1970-01-01 of the date-time as it stands, the fraction cut toward zero.
    static int DateTimeToTimeStamp(DateTime dateTime);
    static int DateTimeToTimeStamp(LocalDateTime dateTime);
    static DateTime UnixTimeStampToDateTime(double seconds);
    LocalDateTime TimeStampToLocalDateTime(double seconds) const;
    // True when the stamp is 0 or less, or lies on an earlier UTC day than now.
    bool CheckCurrentDayFutureFromGivenUTCTimestamp(int stamp) const;
    bool CheckCurrentDayFutureFromGivenTimestamp(int stamp) const;
    int AddMinutesToCurrentTimestamp(int minutes) const;
    static int AddMinutesToGivenTimestamp(int stamp, int minutes);
    static std::string GetPrettyTimeText(int seconds, bool withSec);
    static std::string GetPrettyTimeTextAlternate(int seconds, bool withSec);
    // A whole number with "," between each group of three digits ("12,345", "-1,000").
    static std::string GetNumberText(int value);

    int ServerOffset() const { return _serverOffset; }
    // Server time becomes device time until the next server answer.
    void ResetServerOffset() { _serverOffset = 0; }

private:
    int _serverOffset = 0;
};

}  // namespace quendle
