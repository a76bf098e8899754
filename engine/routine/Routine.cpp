/*
 * Owns a coroutine frame until it is released to a scheduler, and links a nested routine to its
 * parent through the scheduler named in the parent's promise.
 */
#include "engine/routine/Routine.h"

#include "engine/routine/RoutineScheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        _handle = other._handle;
        other._handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

NestedRoutineAwaiter Routine::operator co_await() && {
    return NestedRoutineAwaiter(std::move(*this));
}

// True keeps the parent suspended; false lets it go straight on to await_resume.
bool NestedRoutineAwaiter::await_suspend(Routine::Handle parent) {
    _parent = parent;
    return parent.promise().scheduler->StartNested(parent.promise().id, std::move(_child));
}

// Rethrows the child's exception inside the parent, at its co_await.
void NestedRoutineAwaiter::await_resume() {
    if (_parent) {
        if (std::exception_ptr error = _parent.promise().scheduler->TakePassedError(_parent.promise().id)) {
            std::rethrow_exception(error);
        }
    }
}

}  // namespace engine
