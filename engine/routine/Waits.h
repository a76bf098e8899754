#pragma once

#include <functional>

#include "engine/routine/AsyncOperation.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/WaitRequest.h"

namespace engine {

// An awaitable of a routine: co_await WaitForSeconds(0.3) and the like.
class WaitAwaiter final {
public:
    explicit WaitAwaiter(WaitRequest spec) : _spec(std::move(spec)) {}
    // Wait-until tests its condition at once, and an async operation that is done does not wait.
    bool await_ready() const;
    bool await_suspend(Routine::Handle routine);
    void await_resume() const {}

private:
    WaitRequest _spec;
};

// Resumes in the routine pass of the next frame.
WaitAwaiter NextFrame();
// N seconds of game time: stretches with the time scale, never ends at time scale 0. Resumes
// in the first frame whose game time reaches the end (at least one frame later).
WaitAwaiter WaitForSeconds(double gameSeconds);
// N seconds of real time, whatever the time scale.
WaitAwaiter WaitForSecondsRealtime(double realSeconds);
// Resumes after the next fixed step (its FixedUpdate and physics); none come at time scale 0.
WaitAwaiter WaitForFixedUpdate();
// Resumes at the end of the current frame, after LateUpdate.
WaitAwaiter WaitForEndOfFrame();
// Tests the condition at once, then once a frame in the routine pass, until it holds.
WaitAwaiter WaitUntil(std::function<bool()> condition);
WaitAwaiter WaitWhile(std::function<bool()> condition);
WaitAwaiter WaitFor(AsyncOperation operation);
// Waits until another started routine ends or is stopped.
WaitAwaiter WaitFor(RoutineHandle routine);

}  // namespace engine
