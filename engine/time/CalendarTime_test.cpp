/*
 * Checks the conversion in both directions, the carrying of out-of-range fields, and the dates a
 * clock derives from its offset.
 */
#include "engine/time/CalendarTime.h"

#include <gtest/gtest.h>

#include "engine/time/DeviceClock.h"

namespace engine {
namespace {

TEST(CalendarTime, BreaksDownAndRebuildsInstants) {
    // Each row holds an instant, its fields and its day number. The row for -1 covers the flooring
    // before the epoch.
    const struct {
        std::int64_t ms;
        CalendarTime time;
        std::int64_t day;
    } cases[] = {
        {0, {1970, 1, 1, 0, 0, 0, 0, 4}, 0},
        {-1, {1969, 12, 31, 23, 59, 59, 999, 3}, -1},
        {951'782'400'000, {2000, 2, 29, 0, 0, 0, 0, 2}, 11016},  // leap day
        {1'700'000'000'123, {2023, 11, 14, 22, 13, 20, 123, 2}, 19675},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        // The comparison covers all fields, so the weekday is checked as well.
        EXPECT_EQ(CalendarTime::FromUnix({c.ms}), c.time);
        EXPECT_EQ(c.time.ToUnix().value, c.ms);
        EXPECT_EQ(CalendarTime::DaysSinceEpoch({c.ms}), c.day);
    }
}

TEST(CalendarTime, OutOfRangeFieldsCarryOver) {
    // The weekday given here is arbitrary, because ToUnix ignores it.
    CalendarTime time{2023, 13, 1, 0, 0, 0, 0, 0};
    EXPECT_EQ(CalendarTime::FromUnix(time.ToUnix()).year, 2024);
    time = {2024, 3, 0, 25, 0, 0, 0, 0};  // day 0 of March is Feb 29; hour 25 the next day
    const CalendarTime carried = CalendarTime::FromUnix(time.ToUnix());
    EXPECT_EQ(carried.month, 3);
    EXPECT_EQ(carried.day, 1);
    EXPECT_EQ(carried.hour, 1);
}

TEST(CalendarTime, DeviceClockGivesLocalAndUtcDates) {
    // The instant is 22:13 UTC on the 14th, so three hours more crosses midnight to 01:13 on the
    // 15th.
    const ManualDeviceClock clock(UnixMilliseconds{1'700'000'000'123}, std::chrono::hours{3});
    EXPECT_EQ(clock.UtcNow().hour, 22);
    EXPECT_EQ(clock.LocalNow().day, 15);
    EXPECT_EQ(clock.LocalNow().hour, 1);
}

}  // namespace
}  // namespace engine
