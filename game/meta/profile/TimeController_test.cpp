/*
 * Pins the exact texts and timestamps that TimeController returns. The text tests call static
 * formatters with fixed inputs and need no engine. The clock tests put a manual device clock in
 * place first, then build an engine and a component on it, so the results depend on neither the
 * machine's time nor its zone. Server time is checked as device UTC time plus a stored offset, in
 * sums that wrap in 32 bits.
 */
#include "game/meta/profile/TimeController.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/time/DeviceClock.h"

namespace quendle {
namespace {

// From 24 hours up the pretty text names whole days alone, so 360000 s (100 hours) gives "4 days",
// while the alternate one keeps counting hours. Without seconds the alternate text drops them, 61
// s becoming "01", but the pretty one still shows them below an hour. The trailing spaces are part
// of the expected text.
TEST(TimeControllerText, DurationTexts) {
    struct Case {
        int seconds;
        bool withSec;
        const char* pretty;
        const char* alternate;
    };
    for (const Case& c :
         {Case{90061, true, "1 day", "25:01:01"}, Case{2 * 86400 + 5, false, "2 days", "48:00"},
          Case{3600, true, "1h", "01:00:00"}, Case{3661, true, "1h 1m 1s ", "01:01:01"},
          Case{3661, false, "1h 1m ", "01:01"}, Case{60, true, "1m", "01:00"},
          Case{61, false, "1m 1s ", "01"}, Case{59, false, "59s ", "00"}, Case{0, true, "0s ", "00:00"},
          Case{360000, true, "4 days", "100:00:00"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimeController::GetPrettyTimeText(c.seconds, c.withSec), c.pretty);
        EXPECT_EQ(TimeController::GetPrettyTimeTextAlternate(c.seconds, c.withSec), c.alternate);
    }
}

// The smallest int has no positive counterpart in 32 bits, so plain negation cannot strip its sign
// before grouping.
TEST(TimeControllerText, NumbersGroupThousandsWithCommas) {
    for (const auto& [value, text] : std::initializer_list<std::pair<int, const char*>>{
             {0, "0"},
             {999, "999"},
             {1000, "1,000"},
             {12345, "12,345"},
             {1000000, "1,000,000"},
             {-1000, "-1,000"},
             {std::numeric_limits<int>::max(), "2,147,483,647"},
             {std::numeric_limits<int>::min(), "-2,147,483,648"}}) {
        EXPECT_EQ(TimeController::GetNumberText(value), text);
    }
}

TEST(TimeControllerClock, StampsDaysAndTheServerOffset) {
    // 2026-12-26 00:30:00 UTC, local clock two hours ahead.
    engine::ManualDeviceClock clock{{1798245000000}, std::chrono::hours(2)};
    engine::ScopedDeviceClock scoped(clock);
    engine::Engine engine;
    auto& time = engine.GetWorld().CreateObject("t").AddComponent<TimeController>();
    const int now = 1798245000;
    EXPECT_EQ(time.GetClientUTCTimestamp(), now);
    EXPECT_EQ(time.GetClientTimestamp(), now + 7200);
    // No server time has been set yet, so the offset is zero.
    EXPECT_EQ(time.GetServerUTCTimestamp(), now);
    EXPECT_EQ(time.GetPassedDaysUntilNow(), (now + 7200) / 86400);
    EXPECT_TRUE(time.CheckCurrentDayFutureFromGivenUTCTimestamp(0));
    // Now is 1800 s past UTC midnight: 1000 s earlier is still the same day, 2000 s earlier is
    // 23:56:40.
    EXPECT_FALSE(time.CheckCurrentDayFutureFromGivenUTCTimestamp(now - 1000));
    EXPECT_TRUE(time.CheckCurrentDayFutureFromGivenUTCTimestamp(now - 2000));  // the UTC day before
    EXPECT_EQ(time.AddMinutesToCurrentTimestamp(3), now + 180);
    // The fraction of a second is cut, not rounded.
    EXPECT_EQ(TimeController::DateTimeToTimeStamp(TimeController::UnixTimeStampToDateTime(1.9)), 1);
    EXPECT_EQ(TimeController::DateTimeToTimeStamp(time.TimeStampToLocalDateTime(now)), now + 7200);
}

TEST(TimeControllerClock, TheServerOffsetWrapsIn32BitsWhateverTheReplySays) {
    // 2026-12-26 00:30:00 UTC, local clock two hours ahead.
    engine::ManualDeviceClock clock{{1798245000000}, std::chrono::hours(2)};
    engine::ScopedDeviceClock scoped(clock);
    engine::Engine engine;
    auto& time = engine.GetWorld().CreateObject("t").AddComponent<TimeController>();
    const int now = 1798245000;
    constexpr int Min = std::numeric_limits<int>::min();
    constexpr int Max = std::numeric_limits<int>::max();
    struct Case {
        int serverTime;
        int offset;
        int serverLocal;
    };
    for (const Case& c :
         {Case{now + 42, 42, now + 42 + 7200}, Case{Min, 349238648, Min + 7200},  // Min - now wraps
          Case{Max, 349238647, Min + 7199},  // Max + the local offset wraps
          Case{0, -now, 7200}}) {
        SCOPED_TRACE(c.serverTime);
        // Min - now is -3945728648, which plus 2^32 gives 349238648; adding now again wraps back
        // to Min.
        time.SetServerTimestamp(c.serverTime);
        EXPECT_EQ(time.ServerOffset(), c.offset);
        EXPECT_EQ(time.GetServerUTCTimestamp(), c.serverTime);
        EXPECT_EQ(time.GetServerLocalTimestamp(), c.serverLocal);
    }
    EXPECT_EQ(TimeController::AddMinutesToGivenTimestamp(Max, 1), Min + 59);
}

}  // namespace
}  // namespace quendle
