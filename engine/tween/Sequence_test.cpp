/*
 * Plays sequences through a TweenManager with hand-picked time steps and checks the values,
 * callbacks and logs that result. Each test builds its sequence first, as additions are refused
 * once it has started, then steps the clock by calling Update with a game and an unscaled delta.
 * Most nested tweens are linear, so the expected values follow from the elapsed time by plain
 * division.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// A power of two, so adding up frames reaches 0.5 exactly and the callback's frame is not left to
// rounding.
constexpr float kFrame = 0.125f;

TEST(Sequence, RunsOnItsClockAtEveryTimeScale) {
    // Append 0.5 s, join a 0.25 s tween, append a callback: the callback is due at 0.5 s.
    struct Case {
        TweenClock clock;
        float timeScale;
        int framesToCallback;  // -1: never within 16 frames
    };
    // The frame count is 0.5 s over the step per frame: 0.125 s takes 4, 0.25 s at scale 2 takes
    // 2, and the unscaled clock stays at 4 whatever the scale.
    const Case cases[] = {
        {TweenClock::Game, 1.0f, 4},     {TweenClock::Game, 2.0f, 2},     {TweenClock::Game, 0.0f, -1},
        {TweenClock::Unscaled, 1.0f, 4}, {TweenClock::Unscaled, 2.0f, 4}, {TweenClock::Unscaled, 0.0f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.clock) * 10 + static_cast<int>(c.timeScale));
        TweenManager tweens;
        float x = 0.0f;
        float y = 0.0f;
        int frame = 0;
        int calledAt = -1;
        Sequence& sequence = tweens.CreateSequence();
        sequence.Append(tweens.Float(0.0f, 1.0f, 0.5f, [&](float v) { x = v; }).SetEase(Ease::Linear))
            .Join(tweens.Float(0.0f, 1.0f, 0.25f, [&](float v) { y = v; }).SetEase(Ease::Linear))
            .AppendCallback([&] { calledAt = frame; });
        sequence.SetUpdate(c.clock);
        for (frame = 1; frame <= 16; ++frame) {
            tweens.Update(kFrame * c.timeScale, kFrame);
            if (frame == 1 && c.framesToCallback == 4) {
                EXPECT_NEAR(x, 0.25f, 1e-5f);
                EXPECT_NEAR(y, 0.5f, 1e-5f);
            }
        }
        EXPECT_EQ(calledAt, c.framesToCallback);
        // A frozen sequence is still held as running; a finished one has been erased.
        EXPECT_EQ(tweens.ActiveCount(), c.framesToCallback < 0 ? 1 : 0);
    }
}

TEST(Sequence, AppendedTweensStartFromWhereThePreviousEnded) {
    // Scale 0 -> 1.75 in 0.25 s, then -> 1.2 in 0.75 s; meanwhile a 1 s move.
    TweenManager tweens;
    float scale = 0.0f;
    float x = 0.0f;
    auto scaleTo = [&](float end, float duration) -> Tween& {
        return tweens.To<float>([&] { return scale; }, [&](const float& v) { scale = v; }, end, duration)
            .SetEase(Ease::Linear);
    };
    Sequence& sequence = tweens.CreateSequence();
    sequence.Append(scaleTo(1.75f, 0.25f))
        .Append(scaleTo(1.2f, 0.75f))
        .Insert(0.0f, tweens.Float(0.0f, 8.0f, 1.0f, [&](float v) { x = v; }).SetEase(Ease::Linear));
    // The second tween begins in this step at its time 0 and captures 1.75 as its start.
    tweens.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(scale, 1.75f);
    EXPECT_FLOAT_EQ(x, 2.0f);
    tweens.Update(0.375f, 0.375f);
    // Halfway through the second tween, 0.375 of 0.75 s: 1.75 - 0.55 / 2 = 1.475.
    EXPECT_NEAR(scale, 1.475f, 1e-5f);
    tweens.Update(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(scale, 1.2f);
    EXPECT_FLOAT_EQ(x, 8.0f);
}

TEST(Sequence, OneLargeStepRunsEveryElementInTimeOrder) {
    TweenManager tweens;
    std::vector<std::string> order;
    Sequence& sequence = tweens.CreateSequence();
    sequence.InsertCallback(0.5f, [&] { order.push_back("callback 0.5"); })
        .Insert(0.25f, tweens.DelayedCall(0.0f, [&] { order.push_back("tween 0.25"); }))
        .InsertCallback(0.0f, [&] { order.push_back("callback 0"); })
        .AppendCallback([&] { order.push_back("end"); });
    sequence.OnComplete([&] { order.push_back("complete"); });
    // The step goes far past the 0.5 s length. Entries run by start time, "end" follows the other
    // callback at 0.5 by insertion order, and OnComplete comes after the last Render.
    tweens.Update(5.0f, 5.0f);
    EXPECT_EQ(order,
              (std::vector<std::string>{"callback 0", "tween 0.25", "callback 0.5", "end", "complete"}));
}

TEST(Sequence, RestartingLoopsRewindChildrenAndRepeatCallbacks) {
    TweenManager tweens;
    float value = 0.0f;
    int callbacks = 0;
    int completions = 0;
    Sequence& sequence = tweens.CreateSequence();
    sequence.Append(tweens.Float(0.0f, 1.0f, 0.5f, [&](float v) { value = v; }).SetEase(Ease::Linear))
        .AppendCallback([&] { ++callbacks; });
    sequence.SetLoops(3).OnComplete([&] { ++completions; });
    tweens.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // At 0.75 s in total the first loop is closed at its end, which runs its callback, then the
    // child rewinds and stands at 0.25 s.
    tweens.Update(0.5f, 0.5f);  // into the second loop
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(callbacks, 1);
    // At 1.75 s the second loop closes and the third ends at 1.5 s, so both remaining callbacks
    // run in one step.
    tweens.Update(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(completions, 1);
}

TEST(Sequence, YoyoPlaysChildrenBackwards) {
    TweenManager tweens;
    float value = 0.0f;
    Sequence& sequence = tweens.CreateSequence();
    sequence.AppendInterval(0.25f).Append(
        tweens.Float(0.0f, 1.0f, 0.5f, [&](float v) { value = v; }).SetEase(Ease::Linear));
    sequence.SetLoops(2, LoopType::Yoyo);
    tweens.Update(0.75f, 0.75f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    // 0.25 s into the way back the sequence stands at 0.5 s, which is 0.25 s into the tween behind
    // its interval.
    tweens.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    tweens.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST(Sequence, KillByTargetStopsOnlyTheNestedTweenOfThatTarget) {
    TweenManager tweens;
    int icon = 0;
    float iconValue = 0.0f;
    float otherValue = 0.0f;
    Sequence& sequence = tweens.CreateSequence();
    sequence
        .Append(
            tweens.Float(0.0f, 1.0f, 1.0f, [&](float v) { iconValue = v; }).SetTarget({&icon, nullptr, {}}))
        .Join(tweens.Float(0.0f, 1.0f, 1.0f, [&](float v) { otherValue = v; }));
    tweens.Update(0.25f, 0.25f);
    float frozen = iconValue;
    EXPECT_EQ(tweens.Kill(&icon), 1);
    tweens.Update(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(iconValue, frozen);
    EXPECT_FLOAT_EQ(otherValue, 1.0f);
}

TEST(Sequence, RefusesChangesOnceStartedAndTweensOfAnotherSequence) {
    LogCapture capture;
    TweenManager tweens;
    Tweener& shared = tweens.Float(0.0f, 1.0f, 1.0f, nullptr);
    Sequence& first = tweens.CreateSequence();
    Sequence& second = tweens.CreateSequence();
    first.Append(shared);
    // Refused because `shared` is nested already, so `second` keeps a length of 0.
    second.Append(shared);
    EXPECT_TRUE(capture.Contains(LogType::Error, "one sequence"));
    EXPECT_FLOAT_EQ(second.TotalDuration(), 0.0f);
    // This starts `first`; the empty `second` finishes here and is erased, so it is not used
    // below.
    tweens.Update(0.1f, 0.1f);
    first.AppendInterval(1.0f);
    EXPECT_TRUE(capture.Contains(LogType::Error, "already started"));
    EXPECT_FLOAT_EQ(first.TotalDuration(), 1.0f);
}

}  // namespace
}  // namespace engine
