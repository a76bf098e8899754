/*
 * Steps a local TweenManager by hand through fixed frame lengths and compares what tweens wrote,
 * called back and left running. Setters and callbacks capture locals by reference, so a local
 * changes only when the manager's update or kill reaches its tween. The tests are independent of
 * each other because each one builds its own manager. Between them they cover the two clocks,
 * delays, loops, easing, killing and changes made from inside a callback.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Binary-exact frame time, so boundaries land exactly.
constexpr float kFrame = 0.125f;

// Drives the manager like the frame loop does: the game delta is the real one times the scale.
void Frames(TweenManager& tweens, int count, float timeScale = 1.0f) {
    for (int i = 0; i < count; ++i) {
        // Only the first argument is scaled, so an unscaled tween advances 0.125 s a frame even
        // when timeScale is 0.
        tweens.Update(kFrame * timeScale, kFrame);
    }
}

TEST(Tween, FollowsItsClockAtEveryTimeScale) {
    struct Case {
        TweenClock clock;
        float timeScale;
        float afterFourFrames;  // of a 0 -> 10 linear tween over 1 s
    };
    // Four frames are 0.5 s of real time. At scale 2 the game clock covers 1 s and the tween
    // reaches 10, while an unscaled one stands halfway, at 5.
    const Case cases[] = {
        {TweenClock::Game, 1.0f, 5.0f},     {TweenClock::Game, 2.0f, 10.0f},
        {TweenClock::Game, 0.0f, 0.0f},     {TweenClock::Unscaled, 1.0f, 5.0f},
        {TweenClock::Unscaled, 2.0f, 5.0f}, {TweenClock::Unscaled, 0.0f, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeScale);
        TweenManager tweens;
        // Starts outside the tween's range, so the row that expects 0 at scale 0 passes only if
        // the start value was really written.
        float value = -1.0f;
        bool completed = false;
        tweens.Float(0.0f, 10.0f, 1.0f, [&](float v) { value = v; })
            .SetEase(Ease::Linear)
            .SetUpdate(c.clock)
            .OnComplete([&] { completed = true; });
        Frames(tweens, 4, c.timeScale);
        EXPECT_NEAR(value, c.afterFourFrames, 1e-4f);
        EXPECT_EQ(completed, c.afterFourFrames == 10.0f);
        // A completed tween is already gone from the count after the update that ended it.
        EXPECT_EQ(tweens.ActiveCount(), completed ? 0 : 1);
    }
}

// The delay takes two frames and the tween four more, so the checks fall at its start, its middle
// and its end.
TEST(Tween, DelayThenCapturesStartValueWhenItBegins) {
    TweenManager tweens;
    float value = 1.0f;
    int starts = 0;
    tweens.To<float>([&] { return value; }, [&](const float& v) { value = v; }, 3.0f, 0.5f)
        .SetDelay(0.25f)
        .SetEase(Ease::Linear)
        .OnStart([&] { ++starts; });
    // Changed during the delay: the tween must start from here, not from 1.
    value = 2.0f;
    Frames(tweens, 2);
    EXPECT_FLOAT_EQ(value, 2.0f);
    // The delay runs out exactly on the second frame; the tween begins there, at zero progress,
    // and reads 2 from the getter.
    EXPECT_EQ(starts, 1);
    Frames(tweens, 2);
    // Halfway from 2 to 3. Had the start been read when the tween was made, this would be 1 + (3 -
    // 1) * 0.5 = 2.
    EXPECT_NEAR(value, 2.5f, 1e-5f);
    Frames(tweens, 2);
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_EQ(starts, 1);
}

// With SetRelative the end is worked out at the start as 100 + 50, not taken as 50.
TEST(Tween, RelativeEndIsAnOffsetFromTheStart) {
    TweenManager tweens;
    float y = 100.0f;
    tweens.To<float>([&] { return y; }, [&](const float& v) { y = v; }, 50.0f, 1.0f).SetRelative();
    // Ten frames are 1.25 s, longer than the tween, so this also shows that the value stops at the
    // end instead of running on.
    Frames(tweens, 10);
    EXPECT_FLOAT_EQ(y, 150.0f);
}

TEST(Tween, LoopsRestartYoyoAndEndless) {
    struct Case {
        int loops;
        LoopType type;
        std::vector<float> samples;  // every 0.25 s of a 0 -> 1 linear tween of 0.5 s
    };
    // At an inner loop boundary Restart already reads as the start of the next pass, hence 0 at
    // 0.5 s, while the last boundary holds the end value. Two Yoyo passes end back at 0. The extra
    // last sample of the finite rows checks that the value holds after completion.
    const Case cases[] = {
        {2, LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f, 1.0f}},
        {2, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}},
        {Tween::kInfiniteLoops, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        TweenManager tweens;
        float value = 0.0f;
        int completions = 0;
        tweens.Float(0.0f, 1.0f, 0.5f, [&](float v) { value = v; })
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnComplete([&] { ++completions; });
        for (float expected : c.samples) {
            tweens.Update(0.25f, 0.25f);
            EXPECT_NEAR(value, expected, 1e-5f);
        }
        // A negative loop count means endless: such a tween does not complete and stays active.
        EXPECT_EQ(completions, c.loops < 0 ? 0 : 1);
        EXPECT_EQ(tweens.ActiveCount(), c.loops < 0 ? 1 : 0);
    }
}

// After 12000 s a float total could only step by about 0.001 s. The value moves some 8.3 a second,
// so an error of one step would already exceed the tolerance of 0.001.
TEST(Tween, EndlessYoyoStaysExactOverALongRun) {
    TweenManager tweens;
    float value = 0.0f;
    tweens.Float(0.0f, 5.0f, 0.6f, [&](float v) { value = v; })
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo);
    // 10000 whole back-and-forth pairs, then a quarter of the way up.
    for (int i = 0; i < 10000; ++i) {
        // 1.2 s is two loops of 0.6 s, up and back down, so each update should land on the start
        // again.
        tweens.Update(1.2f, 1.2f);
    }
    // 0.15 s is a quarter of a 0.6 s loop, and a quarter of 5 is 1.25.
    tweens.Update(0.15f, 0.15f);
    EXPECT_NEAR(value, 1.25f, 1e-3f);
}

TEST(Tween, CustomCurveEase) {
    TweenManager tweens;
    float value = 0.0f;
    // Overshoots to 1.5 at mid-time and settles on 1.
    AnimationCurve curve{{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.5f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    tweens.Float(0.0f, 2.0f, 1.0f, [&](float v) { value = v; }).SetEase(curve);
    Frames(tweens, 4);
    // The curve's 1.5 is applied to the range of 2 without clamping, which gives 3, beyond the
    // tween's end value.
    EXPECT_NEAR(value, 3.0f, 1e-4f);
    Frames(tweens, 4);
    EXPECT_NEAR(value, 2.0f, 1e-4f);
}

// The addresses of a and b serve purely as keys; the ints themselves are not read. An empty alive
// function counts as alive.
TEST(Tween, KillByTargetLeavesOthersAndCanComplete) {
    TweenManager tweens;
    int a = 0;
    int b = 0;
    float aValue = 0.0f;
    float bValue = 0.0f;
    bool aCompleted = false;
    bool bKilled = false;
    tweens.Float(0.0f, 1.0f, 1.0f, [&](float v) { aValue = v; }).SetTarget({&a, nullptr, {}}).OnComplete([&] {
        aCompleted = true;
    });
    tweens.Float(0.0f, 1.0f, 1.0f, [&](float v) { bValue = v; }).SetTarget({&b, nullptr, {}}).OnKill([&] {
        bKilled = true;
    });
    Frames(tweens, 2);
    EXPECT_TRUE(tweens.IsTweening(&a));

    // A plain kill calls OnKill and leaves the value where the last frame put it.
    EXPECT_EQ(tweens.Kill(&b), 1);
    EXPECT_TRUE(bKilled);
    float frozen = bValue;
    // With complete set, the end value is written and OnComplete runs inside this call, before the
    // next update.
    EXPECT_EQ(tweens.Kill(&a, true), 1);
    EXPECT_FLOAT_EQ(aValue, 1.0f);
    EXPECT_TRUE(aCompleted);
    Frames(tweens, 3);
    EXPECT_FLOAT_EQ(bValue, frozen);
    EXPECT_EQ(tweens.ActiveCount(), 0);
    // An ended tween no longer matches its target, so a second kill finds nothing to count.
    EXPECT_EQ(tweens.Kill(&a), 0);
}

TEST(Tween, DeadTargetIsNeverWrittenAgainNorCompleted) {
    TweenManager tweens;
    bool alive = true;
    int writes = 0;
    bool completed = false;
    bool killed = false;
    // The alive function reads a local flag in place of an object's life, so the test can end the
    // target between two frames.
    tweens.Float(0.0f, 1.0f, 1.0f, [&](float) { ++writes; })
        .SetTarget({&alive, nullptr, [&] { return alive; }})
        .OnComplete([&] { completed = true; })
        .OnKill([&] { killed = true; });
    Frames(tweens, 2);
    EXPECT_EQ(writes, 2);
    alive = false;
    // 20 frames are 2.5 s, well past the 1 s duration, so a tween that was still running would
    // have completed by now.
    Frames(tweens, 20);
    EXPECT_EQ(writes, 2);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(killed);  // nothing of the dead object's is called either
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST(Tween, CallbacksMayKillAndCreateTweensDuringTheUpdate) {
    TweenManager tweens;
    float second = 0.0f;
    // Only the handle is kept, because the tween is dropped during the test and the reference from
    // Float would then dangle.
    TweenHandle other = tweens.Float(0.0f, 1.0f, 1.0f, [](float) {}).Handle();
    // The wait equals one frame, so the callback runs inside the first update, while the manager
    // is working through its tweens.
    tweens.DelayedCall(0.125f, [&] {
        other.Kill();
        tweens.Float(0.0f, 1.0f, 0.25f, [&](float v) { second = v; }).SetEase(Ease::Linear);
    });
    Frames(tweens, 1);
    EXPECT_FALSE(other.IsActive());
    // The new tween waits for the next update.
    EXPECT_FLOAT_EQ(second, 0.0f);
    // The killed tween and the finished call are both gone, leaving just the one made in the
    // callback.
    EXPECT_EQ(tweens.ActiveCount(), 1);
    Frames(tweens, 1);
    // One frame of 0.125 s is half of the new tween's 0.25 s; the update that created it gave it
    // no time.
    EXPECT_NEAR(second, 0.5f, 1e-5f);
    Frames(tweens, 1);
    EXPECT_FLOAT_EQ(second, 1.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
    EXPECT_EQ(other.Get(), nullptr);  // dropped by the manager; the handle reads empty
}

TEST(Tween, ZeroDurationCompletesOnItsFirstUpdateAtTheEnd) {
    TweenManager tweens;
    float value = 0.0f;
    int completions = 0;
    tweens.Float(0.0f, 4.0f, 0.0f, [&](float v) { value = v; }).OnComplete([&] { ++completions; });
    // Three frames rather than one, to show that completion is reported once and not again on
    // later updates.
    Frames(tweens, 3);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace engine
