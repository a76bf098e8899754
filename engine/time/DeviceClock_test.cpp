/*
 * Checks that a manual clock replaces the current device clock only while its scope lives, and
 * that milliseconds become seconds by flooring.
 */
#include "engine/time/DeviceClock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DeviceClock, ManualClockCanBeInstalledAndMoved) {
    ManualDeviceClock manual(UnixMilliseconds{1'700'000'000'123}, std::chrono::hours{2});
    {
        ScopedDeviceClock scope(manual);
        const DeviceClock& clock = DeviceClock::Current();
        EXPECT_EQ(clock.UtcNowMilliseconds().value, 1'700'000'000'123);
        EXPECT_EQ(clock.UtcNowSeconds().value, 1'700'000'000);
        EXPECT_EQ(clock.LocalNowSeconds().value, 1'700'000'000 + 7200);
        manual.Advance(std::chrono::hours{24});
        // One day adds 86'400'000 ms, giving 1'700'086'400'123 ms; the 123 ms are floored away.
        EXPECT_EQ(clock.UtcNowSeconds().value, 1'700'086'400);
    }
    EXPECT_NE(&DeviceClock::Current(), &manual);
}

TEST(DeviceClock, MillisecondsBeforeTheEpochFloorToTheirSecond) {
    EXPECT_EQ(UnixMilliseconds{-1}.ToSeconds().value, -1);
    EXPECT_EQ(UnixMilliseconds{-1000}.ToSeconds().value, -1);
    // (1001 + 999) / 1000 is 2, hence -2, while -1000 gives 1999 / 1000 = 1, hence -1.
    EXPECT_EQ(UnixMilliseconds{-1001}.ToSeconds().value, -2);
    EXPECT_EQ(UnixMilliseconds{1999}.ToSeconds().value, 1);
}

TEST(DeviceClock, SystemClockIsAfter2020) {
    EXPECT_GT(SystemDeviceClock{}.UtcNowSeconds().value, 1'577'836'800);
}

}  // namespace
}  // namespace engine
