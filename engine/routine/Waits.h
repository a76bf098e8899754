#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/routine/AsyncOperation.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/WaitRequest.h"

namespace engine {

// GCC 12 destroys twice a temporary made by a lambda or a braced list inside a co_await
// expression when it needs destroying (it captures or holds an ObjectRef, a shared pointer, a
// string). The factories below therefore take only values that need no destroying, or classes
// that neither a lambda nor a braced list can make; a condition that needs destroying is refused
// unless it is named before the co_await. scripts/check-co-await.sh finds the pattern anywhere.
template <class Condition>
constexpr bool SafeInCoAwait =
    std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<std::remove_cvref_t<Condition>>;

// An awaitable of a routine, made only by the factories below: co_await WaitForSeconds(0.3).
class WaitAwaiter final {
public:
    bool await_ready() const noexcept { return false; }
    // Wait-until tests its condition at once, and an async operation that is done does not wait.
    bool await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}

private:
    friend class WaitFactory;
    template <class Condition>
    friend WaitAwaiter WaitUntil(Condition&& condition);
    template <class Condition>
    friend WaitAwaiter WaitWhile(Condition&& condition);

    explicit WaitAwaiter(WaitRequest spec) : _spec(std::move(spec)) {}
    static WaitAwaiter Until(std::function<bool()> condition);
    static WaitAwaiter While(std::function<bool()> condition);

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
template <class Condition>
WaitAwaiter WaitUntil(Condition&& condition) {
    static_assert(SafeInCoAwait<Condition>, "name this condition before the co_await (see SafeInCoAwait)");
    return WaitAwaiter::Until(std::function<bool()>(std::forward<Condition>(condition)));
}
template <class Condition>
WaitAwaiter WaitWhile(Condition&& condition) {
    static_assert(SafeInCoAwait<Condition>, "name this condition before the co_await (see SafeInCoAwait)");
    return WaitAwaiter::While(std::function<bool()>(std::forward<Condition>(condition)));
}
WaitAwaiter WaitFor(AsyncOperation operation);
// Waits until another started routine ends or is stopped.
WaitAwaiter WaitFor(RoutineHandle routine);

}  // namespace engine
