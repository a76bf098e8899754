/*
 * Turns the arguments of the wait factories into WaitRequests and hands them to the scheduler. A
 * factory fills in the kind and what that kind needs, a duration, a condition or a routine id;
 * nothing happens until the routine awaits the result and await_suspend passes the request on.
 */
#include "engine/routine/Waits.h"

#include <cmath>

#include "engine/routine/RoutineScheduler.h"

namespace engine {

// Makes the awaiters; known to this file only, so no other code builds a wait from a request.
class WaitFactory final {
public:
    static WaitAwaiter Make(WaitRequest spec) { return WaitAwaiter(std::move(spec)); }

    static WaitAwaiter Make(WaitRequest::Kind kind) {
        WaitRequest spec;
        spec.kind = kind;
        return Make(std::move(spec));
    }

    static WaitAwaiter Lasting(WaitRequest::Kind kind, double seconds) {
        WaitRequest spec;
        spec.kind = kind;
        // Zero, negative, infinite and NaN lengths keep the duration at 0. Otherwise seconds are
        // rounded to whole nanoseconds: 0.3 becomes 300000000.
        if (std::isfinite(seconds) && seconds > 0.0) {
            spec.duration = std::chrono::nanoseconds{std::llround(seconds * 1e9)};
        }
        return Make(std::move(spec));
    }
};

// When Suspend answers false, the language resumes the coroutine at once, without a pass of the
// scheduler.
bool WaitAwaiter::await_suspend(Routine::Handle routine) {
    return routine.promise().scheduler->Suspend(routine.promise().id, _spec);
}

WaitAwaiter WaitAwaiter::Until(std::function<bool()> condition) {
    WaitRequest spec;
    spec.kind = WaitRequest::Kind::Until;
    spec.until = std::move(condition);
    return WaitAwaiter(std::move(spec));
}

WaitAwaiter WaitAwaiter::While(std::function<bool()> condition) {
    // Negating an empty function would give one that is not empty and throws when called, so
    // emptiness is passed on as it is.
    if (!condition) {
        return Until({});
    }
    return Until([condition = std::move(condition)] { return !condition(); });
}

WaitAwaiter NextFrame() {
    return WaitFactory::Make(WaitRequest::Kind::NextFrame);
}

WaitAwaiter WaitForSeconds(double gameSeconds) {
    return WaitFactory::Lasting(WaitRequest::Kind::GameSeconds, gameSeconds);
}

WaitAwaiter WaitForSecondsRealtime(double realSeconds) {
    return WaitFactory::Lasting(WaitRequest::Kind::RealSeconds, realSeconds);
}

WaitAwaiter WaitForFixedUpdate() {
    return WaitFactory::Make(WaitRequest::Kind::FixedStep);
}

WaitAwaiter WaitForEndOfFrame() {
    return WaitFactory::Make(WaitRequest::Kind::EndOfFrame);
}

WaitAwaiter WaitFor(AsyncOperation operation) {
    WaitRequest spec;
    spec.kind = WaitRequest::Kind::Operation;
    // The request owns this handle to the operation, so the caller may drop its own.
    spec.until = [operation = std::move(operation)] { return operation.IsDone(); };
    return WaitFactory::Make(std::move(spec));
}

WaitAwaiter WaitFor(RoutineHandle routine) {
    WaitRequest spec;
    spec.kind = WaitRequest::Kind::Routine;
    spec.routine = routine.id;
    return WaitFactory::Make(std::move(spec));
}

}  // namespace engine
