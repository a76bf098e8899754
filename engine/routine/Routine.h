#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>

namespace engine {

class RoutineScheduler;
class NestedRoutineAwaiter;
class WaitAwaiter;

// A routine: a coroutine that returns Routine and waits with the awaitables of Waits.h.
// It does nothing until started (Component::StartRoutine or RoutineScheduler::Start), which
// runs it at once, inside the call, up to its first wait. `co_await OtherRoutine()` starts the
// other routine at once (same owner) and goes on when it has ended; its exception passes on.
// Awaiting anything else does not compile.
//
// A routine made by a lambda keeps its captures in the lambda object: write lambdas that take
// what they need as parameters, or make the lambda outlive the routine.
class Routine final {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        std::uint64_t id = 0;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        // Only the scheduler can resume a routine: anything else would park it for ever.
        template <class>
        static constexpr bool ForeignAwaitable = false;
        WaitAwaiter& await_transform(WaitAwaiter& wait) noexcept { return wait; }
        WaitAwaiter&& await_transform(WaitAwaiter&& wait) noexcept {
            return static_cast<WaitAwaiter&&>(wait);
        }
        Routine&& await_transform(Routine&& child) noexcept { return static_cast<Routine&&>(child); }
        template <class Other>
        std::suspend_never await_transform(Other&&) noexcept {
            static_assert(ForeignAwaitable<Other>,
                          "a routine waits only on the awaitables of Waits.h or another Routine");
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(_handle); }
    // Hands the coroutine over to a scheduler.
    Handle Release() {
        Handle handle = _handle;
        _handle = nullptr;
        return handle;
    }

    NestedRoutineAwaiter operator co_await() &&;

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

class NestedRoutineAwaiter final {
public:
    explicit NestedRoutineAwaiter(Routine child) : _child(std::move(child)) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle parent);
    void await_resume();

private:
    Routine _child;
    Routine::Handle _parent;
};

}  // namespace engine
