/*
 * Starts, stops and chains routines on one shared runner. The static methods look it up through
 * Instance() at each call, and those that start something return an empty handle when there is
 * none. Delayed and chained starts wrap their work in the member coroutines at the end, which wait
 * first and then call the action if one is set.
 */
#include "plugins/VeltoCoroutineController.h"

#include <utility>

#include "engine/routine/Waits.h"
#include "engine/time/Time.h"

namespace velto {

engine::RoutineHandle VeltoCoroutineController::StartChildCoroutine(engine::Routine routine) {
    VeltoCoroutineController* runner = Instance();
    return runner != nullptr ? runner->StartRoutine(std::move(routine)) : engine::RoutineHandle{};
}

engine::RoutineHandle VeltoCoroutineController::StartChildCoroutine(std::string_view name) {
    VeltoCoroutineController* runner = Instance();
    return runner != nullptr ? runner->StartRoutine(name) : engine::RoutineHandle{};
}

void VeltoCoroutineController::StopChildCoroutine(engine::RoutineHandle& routine) {
    if (!routine.IsValid()) {
        return;
    }
    if (VeltoCoroutineController* runner = Instance()) {
        runner->StopRoutine(routine);
    }
    // Cleared even when no runner was found, so the caller is not left holding a handle to a
    // routine it asked to stop.
    routine = {};
}

void VeltoCoroutineController::StopChildCoroutine(std::string_view name) {
    if (VeltoCoroutineController* runner = Instance()) {
        runner->StopRoutine(name);
    }
}

engine::RoutineHandle VeltoCoroutineController::DoAfterGivenTime(double seconds,
                                                                 std::function<void()> action) {
    VeltoCoroutineController* runner = Instance();
    return runner != nullptr ? runner->StartRoutine(runner->WaitCoroutine(seconds, std::move(action)))
                             : engine::RoutineHandle{};
}

engine::RoutineHandle VeltoCoroutineController::DoAfterFixedUpdate(std::function<void()> action) {
    // This is a timed wait of one step's length, not a hook on the physics step. The length is
    // passed on as a number, so a later change of the setting does not affect a wait already
    // started.
    return DoAfterGivenTime(engine::Time::FixedDeltaTime(), std::move(action));
}

engine::RoutineHandle VeltoCoroutineController::ProcessChildCoroutine(engine::Routine routine,
                                                                      std::function<void()> action) {
    VeltoCoroutineController* runner = Instance();
    return runner != nullptr
               ? runner->StartRoutine(runner->ProcessCoroutine(std::move(routine), std::move(action)))
               : engine::RoutineHandle{};
}

engine::RoutineHandle VeltoCoroutineController::ProcessMultipleChildCoroutines(
    std::vector<engine::Routine> routines, std::function<void()> action) {
    VeltoCoroutineController* runner = Instance();
    return runner != nullptr ? runner->StartRoutine(
                                   runner->ProcessMultipleCoroutines(std::move(routines), std::move(action)))
                             : engine::RoutineHandle{};
}

// The action is taken by value so that it lives in the coroutine's frame; a reference could dangle
// once the caller has returned and the wait is still running.
engine::Routine VeltoCoroutineController::WaitCoroutine(double seconds, std::function<void()> action) {
    co_await engine::WaitForSeconds(seconds);
    if (action) {
        action();
    }
}

engine::Routine VeltoCoroutineController::ProcessCoroutine(engine::Routine routine,
                                                           std::function<void()> action) {
    co_await std::move(routine);
    if (action) {
        action();
    }
}

engine::Routine VeltoCoroutineController::ProcessMultipleCoroutines(std::vector<engine::Routine> routines,
                                                                    std::function<void()> action) {
    for (engine::Routine& routine : routines) {
        // Each routine is awaited to its end before the next is begun. An exception from one
        // leaves the loop, so the remaining routines and the action are skipped.
        co_await std::move(routine);
    }
    if (action) {
        action();
    }
}

}  // namespace velto
