#include "engine/routine/Waits.h"

#include <cmath>

#include "engine/routine/RoutineScheduler.h"

namespace engine {
namespace {

std::chrono::nanoseconds ToNanoseconds(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) {
        return std::chrono::nanoseconds{0};
    }
    return std::chrono::nanoseconds{std::llround(seconds * 1e9)};
}

WaitAwaiter Make(WaitRequest::Kind kind) {
    WaitRequest spec;
    spec.kind = kind;
    return WaitAwaiter(std::move(spec));
}

}  // namespace

bool WaitAwaiter::await_suspend(Routine::Handle routine) {
    return routine.promise().scheduler->Suspend(routine.promise().id, _spec);
}

WaitAwaiter NextFrame() {
    return Make(WaitRequest::Kind::NextFrame);
}

WaitAwaiter WaitForSeconds(double gameSeconds) {
    WaitRequest spec;
    spec.kind = WaitRequest::Kind::GameSeconds;
    spec.duration = ToNanoseconds(gameSeconds);
    return WaitAwaiter(std::move(spec));
}

WaitAwaiter WaitForSecondsRealtime(double realSeconds) {
    WaitRequest spec;
    spec.kind = WaitRequest::Kind::RealSeconds;
    spec.duration = ToNanoseconds(realSeconds);
    return WaitAwaiter(std::move(spec));
}

WaitAwaiter WaitForFixedUpdate() {
    return Make(WaitRequest::Kind::FixedStep);
}

WaitAwaiter WaitForEndOfFrame() {
    return Make(WaitRequest::Kind::EndOfFrame);
}

WaitAwaiter WaitUntilCondition(std::function<bool()> condition) {
    WaitRequest spec;
    spec.kind = WaitRequest::Kind::Until;
    spec.until = std::move(condition);
    return WaitAwaiter(std::move(spec));
}

WaitAwaiter WaitWhileCondition(std::function<bool()> condition) {
    if (!condition) {
        return WaitUntilCondition({});
    }
    return WaitUntilCondition([condition = std::move(condition)] { return !condition(); });
}

WaitAwaiter WaitFor(AsyncOperation operation) {
    WaitRequest spec;
    spec.kind = WaitRequest::Kind::Operation;
    spec.until = [operation = std::move(operation)] { return operation.IsDone(); };
    return WaitAwaiter(std::move(spec));
}

WaitAwaiter WaitFor(RoutineHandle routine) {
    WaitRequest spec;
    spec.kind = WaitRequest::Kind::Routine;
    spec.routine = routine.id;
    return WaitAwaiter(std::move(spec));
}

}  // namespace engine
