/*
 * Plays small coroutines against a scheduler on a hand-driven clock and checks in which frame they
 * go on, end or fail. Frames owns both; Start runs a routine up to its first wait, and Step then
 * plays one 10 ms frame: the fixed steps, the frame pass, the end-of-frame pass. The routines
 * leave their traces in variables of the test, mostly taken by reference, so those variables have
 * to outlive the last resume. Expected values are exact call lists, ticks or frame counts, so a
 * wait that ends a frame early or late shows up.
 */
#include "engine/routine/RoutineScheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/routine/Waits.h"
#include "engine/time/FrameClock.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;
using std::chrono::milliseconds;

// Drives the scheduler's passes the way the frame loop does, with 10 ms frames.
class Frames {
public:
    explicit Frames(double timeScale = 1.0) { clock.SetTimeScale(timeScale); }

    void Step() {
        now += milliseconds{10};
        clock.BeginFrame(now);
        // Game time decides how often this loop turns: at scale 0 not at all, at scale 4 twice a
        // frame. Fixed-step waits are resumed inside the open step, before EndFixedStep closes it.
        while (clock.BeginFixedStep()) {
            scheduler.RunFixedStep();
            clock.EndFixedStep();
        }
        // The order matters: a routine that asks for the end of the frame during RunFrame still
        // gets it in the same Step.
        scheduler.RunFrame();
        scheduler.RunEndOfFrame();
    }

    FrameClock clock;
    // Declared after the clock whose address it takes, so the clock is built first and destroyed
    // last.
    RoutineScheduler scheduler{&clock};
    std::chrono::nanoseconds now{0};
};

// Owners are told apart by address; the value plays no part.
const int owner = 0;

Routine Record(Calls& calls) {
    calls.push_back("first");
    co_await NextFrame();
    calls.push_back("second");
}

TEST(Routines, AStartedRoutineRunsAtOnceUpToItsFirstWait) {
    Frames frames;
    Calls calls;
    const RoutineHandle handle = frames.scheduler.Start(&owner, Record(calls));
    EXPECT_EQ(calls, (Calls{"first"}));
    EXPECT_TRUE(frames.scheduler.IsRunning(handle));
    frames.Step();
    EXPECT_EQ(calls, (Calls{"first", "second"}));
    EXPECT_FALSE(frames.scheduler.IsRunning(handle));
    EXPECT_EQ(frames.scheduler.Count(), 0);
}

// Takes the finished awaiter as a parameter, so the factory is called outside the co_await
// expression and the coroutine frame keeps the awaiter until the wait ends.
Routine WaitThenMark(WaitAwaiter wait, bool& done) {
    co_await std::move(wait);
    done = true;
}

Routine TenFixedSteps(bool& done) {
    for (int i = 0; i < 10; ++i) {
        co_await WaitForFixedUpdate();
    }
    done = true;
}

TEST(Routines, EachClockAtTimeScalesZeroOneTwoFour) {
    // Frames of 10 ms real time; the number of frames until each wait ends (0: never in 200).
    struct Case {
        const char* clock;
        double scale;
        int frames;
    };
    const Case cases[] = {
        {"game 0.3 s", 0.0, 0},      {"game 0.3 s", 1.0, 30},     {"game 0.3 s", 2.0, 15},
        {"game 0.3 s", 4.0, 8},      {"real 0.3 s", 0.0, 30},     {"real 0.3 s", 1.0, 30},
        {"real 0.3 s", 2.0, 30},     {"real 0.3 s", 4.0, 30},     {"10 fixed steps", 0.0, 0},
        {"10 fixed steps", 1.0, 19}, {"10 fixed steps", 2.0, 10}, {"10 fixed steps", 4.0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clock) + " at scale " + std::to_string(c.scale));
        Frames frames(c.scale);
        frames.Step();  // start mid-run, as a component's Update would
        bool done = false;
        const std::string clock = c.clock;
        if (clock == "game 0.3 s") {
            frames.scheduler.Start(&owner, WaitThenMark(WaitForSeconds(0.3), done));
        } else if (clock == "real 0.3 s") {
            frames.scheduler.Start(&owner, WaitThenMark(WaitForSecondsRealtime(0.3), done));
        } else {
            frames.scheduler.Start(&owner, TenFixedSteps(done));
        }
        int elapsed = 0;
        // The limit ends the scale 0 cases, where neither game time nor fixed steps come; the
        // longest finite wait takes 30 frames.
        while (!done && elapsed < 200) {
            frames.Step();
            ++elapsed;
        }
        EXPECT_EQ(done ? elapsed : 0, c.frames);
    }
}

TEST(Routines, GameTimeWaitAtScaleTwoEndsAfterHalfTheRealTime) {
    Frames frames(2.0);
    bool done = false;
    const double realStart = frames.clock.RealtimeSinceStartup();
    frames.scheduler.Start(&owner, WaitThenMark(WaitForSeconds(0.3), done));
    while (!done) {
        frames.Step();
    }
    // Fifteen frames of 20 ms game time make up the 0.3 s, and 15 times 10 ms of real time is 0.15
    // s.
    EXPECT_NEAR(frames.clock.RealtimeSinceStartup() - realStart, 0.15, 1e-9);
}

// Reads the frame number from FrameClock::Current(), not from the scheduler, so the test must make
// its own clock current first.
Routine Phases(Calls& calls) {
    calls.push_back("start");
    co_await WaitForEndOfFrame();
    calls.push_back("end of frame " + std::to_string(FrameClock::Current().FrameCount()));
    co_await WaitForEndOfFrame();
    calls.push_back("end of frame " + std::to_string(FrameClock::Current().FrameCount()));
    co_await NextFrame();
    calls.push_back("frame " + std::to_string(FrameClock::Current().FrameCount()));
    // A duration of zero still waits: started in the pass of frame 3, it ends in that of frame 4.
    co_await WaitForSeconds(0);
    calls.push_back("frame " + std::to_string(FrameClock::Current().FrameCount()));
}

TEST(Routines, EndOfFrameAndNextFrameWaitsNeverEndInThePassThatStartedThem) {
    Frames frames;
    FrameClock* previous = FrameClock::SetCurrent(&frames.clock);
    Calls calls;
    // Begun before frame 1, the first wait ends in that frame's last pass. The second starts
    // within this same pass and so moves on to frame 2, and NextFrame from there leads to frame 3.
    frames.scheduler.Start(&owner, Phases(calls));
    for (int i = 0; i < 4; ++i) {
        frames.Step();
    }
    // The clock dies with this test, so it must not stay the current one.
    FrameClock::SetCurrent(previous);
    EXPECT_EQ(calls, (Calls{"start", "end of frame 1", "end of frame 2", "frame 3", "frame 4"}));
}

TEST(Routines, WaitUntilTestsAtOnceThenOnceAFrame) {
    Frames frames;
    int tests = 0;
    bool open = false;
    bool done = false;
    // The lambda captures references alone, so it needs no destroying and may stay unnamed. Its
    // first test runs inside Start, and two frames add two more, hence 3 before the condition
    // opens.
    frames.scheduler.Start(&owner, WaitThenMark(WaitUntil([&] {
                                                    ++tests;
                                                    return open;
                                                }),
                                                done));
    EXPECT_EQ(tests, 1);
    frames.Step();
    frames.Step();
    EXPECT_EQ(tests, 3);
    open = true;
    frames.Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(tests, 4);

    bool immediate = false;
    // A condition that already lets the routine go on does not suspend it, so it finishes inside
    // Start with no frame played.
    frames.scheduler.Start(&owner, WaitThenMark(WaitWhile([] { return false; }), immediate));
    EXPECT_TRUE(immediate);
}

// The coroutine holds one copy of the pointer and the condition another. Being named, the lambda
// reaches WaitUntil as an lvalue, which SafeInCoAwait accepts even for captures that need
// destroying.
Routine AwaitNamedCondition(std::shared_ptr<bool> open) {
    auto isOpen = [open] { return *open; };
    co_await WaitUntil(isOpen);
}

TEST(Routines, AConditionWhoseCapturesNeedDestroyingIsAwaitedOnlyWhenNamed) {
    auto open = std::make_shared<bool>(false);
    auto capturing = [open] { return *open; };
    auto plain = [&open] { return *open; };
    // A captured shared_ptr has a destructor to run, a captured reference has none.
    static_assert(!SafeInCoAwait<decltype(capturing)>);
    static_assert(SafeInCoAwait<decltype(capturing)&>);
    static_assert(SafeInCoAwait<decltype(plain)>);

    Frames frames;
    const RoutineHandle handle = frames.scheduler.Start(&owner, AwaitNamedCondition(open));
    frames.Step();
    *open = true;
    frames.Step();
    EXPECT_FALSE(frames.scheduler.IsRunning(handle));
    // Only this test's own copies remain: the routine's were destroyed once each.
    EXPECT_EQ(open.use_count(), 2);
}

// The first run inside Start counts too: ticks is 1 after Start and 2 after one Step.
Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame();
    }
}

// What the awaited values of AwaitInPlace hold; the test checks each copy is freed once.
struct Held {
    std::shared_ptr<bool> open = std::make_shared<bool>(false);
    AsyncOperation operation;
    RoutineHandle other;
};

Routine OpensLater(std::shared_ptr<bool> open) {
    while (!*open) {
        co_await NextFrame();
    }
}

// Calls each factory inside the co_await expression, as game code does.
Routine AwaitInPlace(const std::string& factory, Held& held, bool& done) {
    if (factory == "NextFrame") {
        co_await NextFrame();
    } else if (factory == "WaitForSeconds") {
        // 0.02 s is two frames of 10 ms, within the five that the test allows.
        co_await WaitForSeconds(0.01 * 2);
    } else if (factory == "WaitForSecondsRealtime") {
        co_await WaitForSecondsRealtime(0.01 * 2);
    } else if (factory == "WaitForFixedUpdate") {
        co_await WaitForFixedUpdate();
    } else if (factory == "WaitForEndOfFrame") {
        co_await WaitForEndOfFrame();
    } else if (factory == "WaitUntil") {
        // Named first because the captured shared_ptr needs destroying; WaitUntil refuses the
        // unnamed lambda at compile time.
        auto isOpen = [open = held.open] { return *open; };
        co_await WaitUntil(isOpen);
    } else if (factory == "WaitWhile") {
        auto isShut = [open = held.open] { return !*open; };
        co_await WaitWhile(isShut);
    } else if (factory == "WaitFor operation") {
        // The copy watches the same operation, so Complete on held.operation ends this wait.
        co_await WaitFor(AsyncOperation(held.operation));
    } else if (factory == "WaitFor routine") {
        co_await WaitFor(RoutineHandle{held.other.id});
    } else if (factory == "nested routine") {
        co_await OpensLater(held.open);
    }
    done = true;
}

TEST(Routines, EveryFactoryCalledInsideCoAwaitResumesAndFreesWhatItHoldsOnce) {
    const std::string factories[] = {
        "NextFrame", "WaitForSeconds", "WaitForSecondsRealtime", "WaitForFixedUpdate", "WaitForEndOfFrame",
        "WaitUntil", "WaitWhile",      "WaitFor operation",      "WaitFor routine",    "nested routine"};
    for (const std::string& factory : factories) {
        SCOPED_TRACE(factory);
        Frames frames;
        Held held;
        // The callback checks the flag, so the flag has to be set before Complete. It also shares
        // ownership of it: the use count of 1 at the end requires that the completed operation has
        // let the callback go.
        held.operation.OnCompleted([open = held.open] { EXPECT_TRUE(*open); });
        int ticks = 0;
        held.other = frames.scheduler.Start(&owner, Forever(ticks));
        bool done = false;
        frames.scheduler.Start(&owner, AwaitInPlace(factory, held, done));
        *held.open = true;
        held.operation.Complete();
        // Ends the wait of the 'WaitFor routine' case, and in the others takes Forever out of the
        // scheduler so that Count can reach 0.
        frames.scheduler.Stop(held.other);
        for (int frame = 0; frame < 5 && !done; ++frame) {
            frames.Step();
        }
        EXPECT_TRUE(done);
        EXPECT_EQ(frames.scheduler.Count(), 0);
        EXPECT_EQ(held.open.use_count(), 1);
        EXPECT_TRUE(held.operation.IsDone());
    }
}

TEST(Routines, AsyncOperationWaitEndsInTheFrameAfterItCompletes) {
    Frames frames;
    AsyncOperation unload;
    bool done = false;
    frames.scheduler.Start(&owner, WaitThenMark(WaitFor(unload), done));
    frames.Step();
    EXPECT_FALSE(done);
    // Complete marks the operation done but does not resume the routine; the frame pass of the
    // next Step finds it done.
    unload.Complete();
    EXPECT_FALSE(done);
    frames.Step();
    EXPECT_TRUE(done);

    bool already = false;
    frames.scheduler.Start(&owner, WaitThenMark(WaitFor(AsyncOperation::Completed()), already));
    EXPECT_TRUE(already);
}

// With waits 0 the child ends or throws before it suspends; with 2 it does so in the second frame
// after its start.
Routine Child(Calls& calls, int waits, bool fail) {
    calls.push_back("child start");
    for (int i = 0; i < waits; ++i) {
        co_await NextFrame();
    }
    if (fail) {
        throw std::runtime_error("child failed");
    }
    calls.push_back("child end");
}

Routine Parent(Calls& calls, int childWaits, bool childFails) {
    calls.push_back("parent start");
    try {
        co_await Child(calls, childWaits, childFails);
        calls.push_back("parent after child");
    } catch (const std::runtime_error& error) {
        calls.push_back(std::string("parent caught ") + error.what());
    }
}

TEST(Routines, NestedRoutineRunsAtOnceAndPassesItsEndAndErrorsOn) {
    struct Case {
        int childWaits;
        bool childFails;
        Calls atStart;
        Calls afterTwoFrames;
    };
    // Without waits the whole exchange happens inside Start and the frames add nothing. With two,
    // the parent goes on in the same pass in which the child ends, so two frames are enough for
    // both.
    const Case cases[] = {
        {0, false, {"parent start", "child start", "child end", "parent after child"}, {}},
        {2, false, {"parent start", "child start"}, {"child end", "parent after child"}},
        {0, true, {"parent start", "child start", "parent caught child failed"}, {}},
        {2, true, {"parent start", "child start"}, {"parent caught child failed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.childWaits) + (c.childFails ? " failing" : ""));
        Frames frames;
        Calls calls;
        frames.scheduler.Start(&owner, Parent(calls, c.childWaits, c.childFails));
        EXPECT_EQ(calls, c.atStart);
        calls.clear();
        frames.Step();
        frames.Step();
        EXPECT_EQ(calls, c.afterTwoFrames);
        EXPECT_EQ(frames.scheduler.Count(), 0);
    }
}

Routine AwaitHandle(RoutineHandle other, bool& done) {
    co_await WaitFor(other);
    done = true;
}

TEST(Routines, StopByHandleByNameAndByOwner) {
    Frames frames;
    const int otherOwner = 0;
    int a = 0;
    int b = 0;
    int c = 0;
    const RoutineHandle ha = frames.scheduler.Start(&owner, Forever(a));
    frames.scheduler.Start(&owner, Forever(b), "Countdown");
    frames.scheduler.Start(&otherOwner, Forever(c), "Countdown");
    bool waiterDone = false;
    frames.scheduler.Start(&otherOwner, AwaitHandle(ha, waiterDone));
    frames.Step();

    EXPECT_TRUE(frames.scheduler.Stop(ha));
    EXPECT_FALSE(frames.scheduler.Stop(ha));
    EXPECT_FALSE(waiterDone);  // goes on in the next frame
    EXPECT_EQ(frames.scheduler.Stop(&owner, "Countdown"), 1);
    frames.Step();
    EXPECT_TRUE(waiterDone);
    // a and b ticked in Start and in the first Step. c ticked in the second as well, because a
    // stop by name is bound to the owner and left the other 'Countdown' alone.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 3);
    // The waiter has already ended by itself, so c is the one routine left for this owner.
    EXPECT_EQ(frames.scheduler.StopAll(&otherOwner), 1);
    EXPECT_EQ(frames.scheduler.Count(), 0);
}

Routine AwaitForever(int& ticks) {
    co_await Forever(ticks);
}

TEST(Routines, StoppingARoutineEndsItsNestedRoutine) {
    Frames frames;
    int ticks = 0;
    const RoutineHandle parent = frames.scheduler.Start(&owner, AwaitForever(ticks));
    frames.Step();
    EXPECT_EQ(ticks, 2);
    // The stop has to reach the nested routine, which does the counting: ticks was 1 after Start,
    // 2 after the Step, and must stay there.
    EXPECT_TRUE(frames.scheduler.Stop(parent));
    frames.Step();
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(frames.scheduler.Count(), 0);
}

// self is a reference because the handle is not known until Start returns; the first wait gives
// the test time to assign it before it is read.
Routine StopsItself(RoutineScheduler& scheduler, const RoutineHandle& self, Calls& calls) {
    co_await NextFrame();
    scheduler.Stop(self);
    calls.push_back("goes on to its next wait");
    // The stop takes effect here: this wait is not resumed, so the line after it is not reached.
    co_await NextFrame();
    calls.push_back("never");
}

TEST(Routines, ARoutineStoppingItselfEndsAtItsNextWait) {
    Frames frames;
    Calls calls;
    RoutineHandle self;
    self = frames.scheduler.Start(&owner, StopsItself(frames.scheduler, self, calls));
    frames.Step();
    frames.Step();
    EXPECT_EQ(calls, (Calls{"goes on to its next wait"}));
    EXPECT_EQ(frames.scheduler.Count(), 0);
}

// With waits 0 the throw happens on the first run, inside Start. With 1 it happens in a frame
// pass, where no caller can take it and the log gets it under the routine's name.
Routine FailsAt(int waits) {
    for (int i = 0; i < waits; ++i) {
        co_await NextFrame();
    }
    throw std::runtime_error("broken routine");
}

TEST(Routines, ErrorsReachTheStarterOnTheFirstRunAndTheLogLater) {
    Frames frames;
    EXPECT_THROW(frames.scheduler.Start(&owner, FailsAt(0)), std::runtime_error);
    LogCapture log;
    frames.scheduler.Start(&owner, FailsAt(1), "Sync");
    frames.Step();
    EXPECT_TRUE(log.Contains(LogType::Exception, "Routine 'Sync' failed: broken routine"));
    EXPECT_EQ(frames.scheduler.Count(), 0);
}

}  // namespace
}  // namespace engine
