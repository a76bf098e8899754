/*
 * Drives FrameClock with hand-made real times, so the expected step counts are exact. The cases
 * cover time scale, the delta cap, refused settings and swapping the current clock. Most loops
 * follow the order a frame loop needs: BeginFrame, then BeginFixedStep and EndFixedStep until no
 * step is due.
 */
#include "engine/time/FrameClock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// Runs `frames` frames of `frameTime` real time and counts the fixed steps taken.
std::int64_t RunFrames(FrameClock& clock, nanoseconds& now, nanoseconds frameTime, int frames) {
    // The caller's now is advanced by reference, so a second call would carry on from where the
    // first one stopped.
    std::int64_t steps = 0;
    for (int i = 0; i < frames; ++i) {
        now += frameTime;
        clock.BeginFrame(now);
        while (clock.BeginFixedStep()) {
            ++steps;
            clock.EndFixedStep();
        }
    }
    return steps;
}

TEST(FrameClock, TimeScaleDrivesGameTimeAndFixedSteps) {
    struct Case {
        double scale;
        double gameSecondsAfterOneRealSecond;
        std::int64_t fixedSteps;
    };
    // At scale 0.5 each 10 ms frame adds 5 ms, so 100 frames make 500 ms, or 25 steps of 20 ms. At
    // scale 4 a frame adds 40 ms, two steps, still well under the default cap.
    const Case cases[] = {{0.0, 0.0, 0}, {1.0, 1.0, 50}, {2.0, 2.0, 100}, {4.0, 4.0, 200}, {0.5, 0.5, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        FrameClock clock;
        nanoseconds now{0};
        ASSERT_TRUE(clock.SetTimeScale(c.scale));
        EXPECT_EQ(RunFrames(clock, now, milliseconds{10}, 100), c.fixedSteps);
        EXPECT_DOUBLE_EQ(clock.GameTime(), c.gameSecondsAfterOneRealSecond);
        EXPECT_DOUBLE_EQ(clock.UnscaledTime(), 1.0);
        EXPECT_DOUBLE_EQ(clock.RealtimeSinceStartup(), 1.0);
        EXPECT_EQ(clock.FrameCount(), 100);
    }
}

TEST(FrameClock, SixtyFramesPerSecondTakesSeveralStepsPerFrameAtScaleFour) {
    FrameClock clock;
    nanoseconds now{0};
    clock.SetTimeScale(4.0);
    // Four times this is 66'666'668 ns: three 20 ms steps fit and 6'666'668 ns stay in the
    // accumulator.
    const nanoseconds frame{16'666'667};
    now += frame;
    clock.BeginFrame(now);
    int steps = 0;
    while (clock.BeginFixedStep()) {
        ++steps;
        EXPECT_TRUE(clock.InFixedStep());
        EXPECT_DOUBLE_EQ(clock.DeltaTime(), 0.02);
        EXPECT_NEAR(clock.GameTime(), 0.02 * steps, 1e-12);
        clock.EndFixedStep();
    }
    EXPECT_EQ(steps, 3);  // 0.0667 s of game time
    // With the last step ended, DeltaTime reports the frame's scaled delta again.
    EXPECT_NEAR(clock.DeltaTime(), 4 * 0.016666667, 1e-9);
}

TEST(FrameClock, CapsALongFrameButNotTheRealClock) {
    FrameClock clock;
    ASSERT_TRUE(clock.SetMaximumDeltaTime(0.1));
    // The clock started at 0, so this first frame is five seconds long.
    clock.BeginFrame(nanoseconds{std::chrono::seconds{5}});
    EXPECT_DOUBLE_EQ(clock.DeltaTime(), 0.1);
    EXPECT_DOUBLE_EQ(clock.GameTime(), 0.1);
    EXPECT_DOUBLE_EQ(clock.UnscaledDeltaTime(), 5.0);
    EXPECT_DOUBLE_EQ(clock.UnscaledTime(), 5.0);
    EXPECT_DOUBLE_EQ(clock.RealtimeSinceStartup(), 5.0);
}

// A one-second hitch: the cap bounds the game delta (and so the frame's fixed steps) whatever the
// scale, while unscaled time moves with the real clock that real-time waits read.
TEST(FrameClock, TheCapBoundsTheScaledDelta) {
    struct Case {
        double scale;
        double gameDelta;
        std::int64_t fixedSteps;
    };
    // The capped 333'333'333 ns holds 16 whole steps of 20 ms. At scale 0.25 the delta is 250 ms,
    // below the cap, and holds 12 with 10 ms left over.
    for (const Case& c : {Case{1.0, 1.0 / 3, 16}, Case{2.0, 1.0 / 3, 16}, Case{4.0, 1.0 / 3, 16},
                          Case{0.25, 0.25, 12}, Case{0.0, 0.0, 0}}) {
        SCOPED_TRACE(c.scale);
        FrameClock clock;
        nanoseconds now{0};
        ASSERT_TRUE(clock.SetTimeScale(c.scale));
        EXPECT_EQ(RunFrames(clock, now, std::chrono::seconds{1}, 1), c.fixedSteps);
        EXPECT_NEAR(clock.DeltaTime(), c.gameDelta, 1e-9);
        EXPECT_NEAR(clock.GameTime(), c.gameDelta, 1e-9);
        EXPECT_DOUBLE_EQ(clock.UnscaledDeltaTime(), 1.0);
        // Both sums are whole nanoseconds from the same readings, so they can be compared without
        // a tolerance.
        EXPECT_EQ(clock.UnscaledTimeExact(), clock.RealTimeExact());
    }
}

TEST(FrameClock, RefusesInvalidSettings) {
    FrameClock clock;
    EXPECT_FALSE(clock.SetTimeScale(-1.0));
    // NaN fails every ordering test, so the finite check is what refuses it.
    EXPECT_FALSE(clock.SetTimeScale(NAN));
    EXPECT_DOUBLE_EQ(clock.TimeScale(), 1.0);
    EXPECT_FALSE(clock.SetFixedDeltaTime(0.0));
    EXPECT_DOUBLE_EQ(clock.FixedDeltaTime(), 0.02);
    EXPECT_FALSE(clock.SetMaximumDeltaTime(-3.0));
}

TEST(FrameClock, CurrentFallsBackAndRestores) {
    FrameClock mine;
    mine.SetTimeScale(3.0);
    FrameClock* previous = FrameClock::SetCurrent(&mine);
    EXPECT_DOUBLE_EQ(FrameClock::Current().TimeScale(), 3.0);
    // Done while mine is still alive, so the current pointer does not outlast the local clock.
    FrameClock::SetCurrent(previous);
    EXPECT_NE(&FrameClock::Current(), &mine);
}

}  // namespace
}  // namespace engine
