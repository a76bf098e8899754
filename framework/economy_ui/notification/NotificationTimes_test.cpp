/*
 * Checks the strict parsing, the choice between today and tomorrow, and the date text. The first
 * two run tables of cases in a loop and trace the input, so a failing row can be told from the
 * others.
 */
#include "framework/economy_ui/notification/NotificationTimes.h"

#include <gtest/gtest.h>

#include <optional>

namespace NorvoExternals::NorvoNotification {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

TEST(NotificationTimes, RemoteTextsReadOnlyInTheirStrictForms) {
    struct Case {
        const char* text;
        std::optional<minutes> tolerance;
        std::optional<seconds> timeOfDay;
    };
    // Both readers get every text, and nullopt means the text must be refused. "20:00:30" is the
    // one row where they disagree, because a tolerance takes no seconds.
    const Case cases[] = {
        {"01:00", hours(1), hours(1)},
        {"1:30", minutes(90), minutes(90)},
        {"20:00", hours(20), hours(20)},
        {"23:59", hours(23) + minutes(59), hours(23) + minutes(59)},
        {"20:00:30", std::nullopt, hours(20) + seconds(30)},
        {"1h", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"24:00", std::nullopt, std::nullopt},
        {"10:60", std::nullopt, std::nullopt},
        {"10:5", std::nullopt, std::nullopt},
        {"-1:00", std::nullopt, std::nullopt},
        {"+1:00", std::nullopt, std::nullopt},
        {" 1:00", std::nullopt, std::nullopt},
        {"01:00:", std::nullopt, std::nullopt},
        {"01:00:00:00", std::nullopt, std::nullopt},
        {"100:00", std::nullopt, std::nullopt},
        {"2026-12-28 20:00", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadTolerance(c.text), c.tolerance);
        EXPECT_EQ(ReadTimeOfDay(c.text), c.timeOfDay);
    }
}

TEST(NotificationTimes, DeliveryIsTodayUnlessLessThanTheToleranceRemains) {
    constexpr std::int64_t Midnight = 1'798'416'000'000;  // 12/28/2026 local
    constexpr std::int64_t Hour = 3'600'000;
    struct Case {
        std::int64_t now;
        std::int64_t delivery;
        bool nextDay;
        std::int64_t differenceSeconds;
    };
    // Delivery is 20:00 with one hour of tolerance, so 44 hours after midnight means 20:00
    // tomorrow. The difference is measured to today's 20:00 even in the next-day rows, hence -3600
    // at 21:00, and 3,599,999 ms is cut to 3599 seconds.
    const Case cases[] = {
        {Midnight + 18 * Hour + Hour / 2, Midnight + 20 * Hour, false, 5400},
        {Midnight + 19 * Hour, Midnight + 20 * Hour, false, 3600},  // exactly the tolerance: today
        {Midnight + 19 * Hour + 1, Midnight + 44 * Hour, true, 3599},
        {Midnight + 21 * Hour, Midnight + 44 * Hour, true, -3600},
        {-Hour, 20 * Hour, true, -10800},  // before 1970: the day still starts at its midnight
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        const LocalDelivery delivery = NextLocalDelivery(c.now, hours(20), hours(1));
        EXPECT_EQ(delivery.atLocalMs, c.delivery);
        EXPECT_EQ(delivery.nextDay, c.nextDay);
        EXPECT_EQ(delivery.difference.count(), c.differenceSeconds);
    }
    EXPECT_EQ(DateTimeText(Midnight + 20 * Hour + 5'000), "12/28/2026 20:00:05");
    // One millisecond before the epoch has to round down to the previous second, not toward zero
    // to midnight.
    EXPECT_EQ(DateTimeText(-1), "12/31/1969 23:59:59");
}

}  // namespace
}  // namespace NorvoExternals::NorvoNotification
