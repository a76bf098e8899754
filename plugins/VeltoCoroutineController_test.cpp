/*
 * Tests the shared runner with an engine stepped by hand in 10 ms frames, so that waits can be
 * counted in frames. Small helper routines log when they begin and end, which makes the order of
 * chained work visible. The cases cover the runner's lifetime, game time, chaining, failure,
 * stopping, scene changes and named routines.
 */
#include "plugins/VeltoCoroutineController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/routine/Waits.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"

namespace velto {
namespace {

using std::chrono::milliseconds;

engine::EngineOptions TenMillisecondFrames() {
    engine::EngineOptions options;
    options.frameTime = milliseconds{10};
    return options;
}

// Steps until the flag is set; returns the frames taken, or -1 after `limit`.
int FramesUntil(engine::Engine& engine, const bool& flag, int limit = 1000) {
    for (int frames = 1; frames <= limit; ++frames) {
        engine.Step();
        // The flag is held by reference, so a change made by an action during Step is seen here
        // and that same frame is counted.
        if (flag) {
            return frames;
        }
    }
    return -1;
}

// The log is kept by reference and must outlive the routine, while the name is copied into the
// coroutine. With 2 frames it suspends twice between its two entries.
engine::Routine Frames(std::vector<std::string>& log, std::string name, int frames) {
    log.push_back(name + " begins");
    for (int i = 0; i < frames; ++i) {
        co_await engine::NextFrame();
    }
    log.push_back(name + " ends");
}

engine::Routine Failing() {
    // Waiting a frame first makes the failure occur in a later step, not inside the call that
    // starts the routine.
    co_await engine::NextFrame();
    throw std::runtime_error("broken step");
}

class VeltoCoroutineControllerTest : public ::testing::Test {
protected:
    engine::Engine engine{TenMillisecondFrames()};
};

TEST_F(VeltoCoroutineControllerTest, InstanceIsOneKeptObjectUntilDisposed) {
    VeltoCoroutineController* first = VeltoCoroutineController::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(VeltoCoroutineController::Instance(), first);
    EXPECT_EQ(first->GetGameObject().Name(), "_VeltoCoroutineController");
    EXPECT_EQ(first->GetGameObject().GetScene(), engine.GetWorld().DontDestroyOnLoadScene());

    VeltoCoroutineController::Dispose();
    // Asked for before any step, so a replacement must be available in the same frame as the
    // disposal.
    VeltoCoroutineController* second = VeltoCoroutineController::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // A frame later the second runner must still be the instance; nothing left over from disposing
    // the first may displace it.
    engine.Step();
    EXPECT_EQ(VeltoCoroutineController::Instance(), second);
}

TEST_F(VeltoCoroutineControllerTest, InstanceAdoptsARunnerAlreadyInTheScene) {
    // The component exists before Instance() is first called in this test, so it has to be found,
    // not created.
    auto& placed = engine.GetWorld().CreateObject("Runner").AddComponent<VeltoCoroutineController>();
    EXPECT_EQ(VeltoCoroutineController::Instance(), &placed);
}

TEST_F(VeltoCoroutineControllerTest, GivenTimeIsGameTime) {
    struct Case {
        double scale;
        int frames;  // 10 ms each
    };
    // At scale 1 a frame adds 10 ms of game time, so 0.3 s takes 30 frames. At scale 2 it adds 20
    // ms, so 15 are enough.
    for (const Case& c : {Case{1.0, 30}, Case{2.0, 15}}) {
        SCOPED_TRACE(c.scale);
        engine::Engine local(TenMillisecondFrames());
        engine::Time::SetTimeScale(c.scale);
        bool fired = false;
        VeltoCoroutineController::DoAfterGivenTime(0.3, [&] { fired = true; });
        EXPECT_EQ(FramesUntil(local, fired), c.frames);
    }
}

TEST_F(VeltoCoroutineControllerTest, GivenTimeWaitsWhileTheTimeScaleIsZero) {
    engine::Time::SetTimeScale(0.0);
    bool fired = false;
    VeltoCoroutineController::DoAfterGivenTime(0.3, [&] { fired = true; });
    // These 500 frames amount to 5 s of frame time, far more than 0.3 s, yet game time does not
    // move.
    engine.StepFrames(500);
    EXPECT_FALSE(fired);
    engine::Time::SetTimeScale(1.0);
    // The full 30 frames are still needed, so none of the frozen ones counted.
    EXPECT_EQ(FramesUntil(engine, fired), 30);
}

TEST_F(VeltoCoroutineControllerTest, AfterFixedUpdateTakesTheStepLengthOfTheCall) {
    bool fired = false;
    VeltoCoroutineController::DoAfterFixedUpdate([&] { fired = true; });
    // Changed after the wait has started. A length of 0.1 s would need 10 frames, so firing in the
    // second shows that the earlier value was used.
    engine::Time::SetFixedDeltaTime(0.1);
    EXPECT_EQ(FramesUntil(engine, fired), 2);
}

TEST_F(VeltoCoroutineControllerTest, ChainedRoutinesRunOneAfterAnotherThenTheAction) {
    std::vector<std::string> log;
    std::vector<engine::Routine> routines;
    routines.push_back(Frames(log, "a", 2));
    routines.push_back(Frames(log, "b", 1));
    bool done = false;
    VeltoCoroutineController::ProcessMultipleChildCoroutines(std::move(routines), [&] {
        log.push_back("action");
        done = true;
    });
    // The first routine runs up to its first wait within the call. Routine b already exists but
    // has logged nothing, so creating a routine does not run its body.
    EXPECT_EQ(log, std::vector<std::string>{"a begins"});
    FramesUntil(engine, done);
    EXPECT_EQ(log, (std::vector<std::string>{"a begins", "a ends", "b begins", "b ends", "action"}));

    bool single = false;
    VeltoCoroutineController::ProcessChildCoroutine(Frames(log, "c", 3), [&] { single = true; });
    // Routine c waits for three frames, so the action cannot come sooner; the exact frame is left
    // open.
    EXPECT_GE(FramesUntil(engine, single), 3);
}

TEST_F(VeltoCoroutineControllerTest, AnEmptyListRunsTheActionWithinTheCall) {
    bool done = false;
    VeltoCoroutineController::ProcessMultipleChildCoroutines({}, [&] { done = true; });
    // No Step comes before this check, so the action must have run inside the call.
    EXPECT_TRUE(done);
    VeltoCoroutineController::ProcessMultipleChildCoroutines({}, nullptr);  // no action: nothing to run
}

TEST_F(VeltoCoroutineControllerTest, AFailingRoutineEndsTheWalk) {
    // Created before the routines start, so that it is listening when the error is logged.
    engine::LogCapture capture;
    std::vector<std::string> log;
    std::vector<engine::Routine> routines;
    routines.push_back(Failing());
    routines.push_back(Frames(log, "after", 1));
    bool done = false;
    VeltoCoroutineController::ProcessMultipleChildCoroutines(std::move(routines), [&] { done = true; });
    engine.StepFrames(10);
    EXPECT_FALSE(done);
    // Frames logs as its first act, so an empty log proves that the second routine never began.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(capture.Contains("broken step"));
}

TEST_F(VeltoCoroutineControllerTest, StopClearsTheHandleSoASecondStopDoesNothing) {
    bool fired = false;
    engine::RoutineHandle handle = VeltoCoroutineController::DoAfterGivenTime(0.05, [&] { fired = true; });
    ASSERT_TRUE(handle.IsValid());
    VeltoCoroutineController::StopChildCoroutine(handle);
    EXPECT_FALSE(handle.IsValid());
    // The handle is already empty, so this call returns at the validity check.
    VeltoCoroutineController::StopChildCoroutine(handle);
    // 20 frames are 200 ms, well past the 50 ms delay, so an action that had not been stopped
    // would have fired.
    engine.StepFrames(20);
    EXPECT_FALSE(fired);
}

TEST_F(VeltoCoroutineControllerTest, RoutinesOutliveTheSceneOfTheirCaller) {
    engine.Scenes().Register("First", [](engine::World& world) { world.CreateObject("Caller"); });
    engine.Scenes().Register("Second", [](engine::World&) {});
    engine.Boot("First");
    bool fired = false;
    VeltoCoroutineController::DoAfterGivenTime(0.1, [&] { fired = true; });
    // The load comes before any step, so the 0.1 s wait is still pending when its starter's scene
    // is replaced.
    engine.Scenes().LoadScene("Second");
    // FramesUntil returns -1 at its limit, so a positive count means the action fired.
    EXPECT_GT(FramesUntil(engine, fired), 0);
    EXPECT_EQ(engine.Scenes().ActiveScene().name, "Second");
}

TEST_F(VeltoCoroutineControllerTest, NamedRoutinesStartAndStopByName) {
    int runs = 0;
    VeltoCoroutineController::Instance()->RegisterRoutine("Tick", [&runs]() -> engine::Routine {
        // The counter is a parameter, not a capture: parameters are kept in the coroutine's frame,
        // whereas captures belong to the lambda object, which is gone after this return statement.
        return [](int& count) -> engine::Routine {
            for (;;) {
                ++count;
                co_await engine::NextFrame();
            }
        }(runs);
    });
    VeltoCoroutineController::StartChildCoroutine("Tick");
    engine.StepFrames(3);
    VeltoCoroutineController::StopChildCoroutine("Tick");
    const int stoppedAt = runs;
    engine.StepFrames(3);
    EXPECT_EQ(runs, stoppedAt);
    // Without this lower bound, a routine that never started would pass the check above with 0 on
    // both sides.
    EXPECT_GE(stoppedAt, 3);
}

}  // namespace
}  // namespace velto
