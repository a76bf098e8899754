/*
 * Finishes an operation once and runs its callbacks, with Fail recording an error and then going
 * through Complete.
 */
#include "engine/routine/AsyncOperation.h"

namespace engine {

AsyncOperation::AsyncOperation() : _state(std::make_shared<State>()) {}

AsyncOperation AsyncOperation::Completed() {
    AsyncOperation operation;
    operation._state->done = true;
    return operation;
}

void AsyncOperation::Complete() {
    if (_state->done) {
        return;
    }
    // Set before the callbacks run, so one that calls Complete again or adds another callback
    // finds the operation done.
    _state->done = true;
    std::vector<std::function<void()>> callbacks;
    callbacks.swap(_state->callbacks);
    for (auto& callback : callbacks) {
        callback();
    }
}

void AsyncOperation::Fail(std::string error) {
    if (_state->done) {
        return;
    }
    // An empty error would make Succeeded() true.
    _state->error = error.empty() ? std::string("failed") : std::move(error);
    Complete();
}

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (!callback) {
        return;
    }
    if (_state->done) {
        callback();
    } else {
        _state->callbacks.push_back(std::move(callback));
    }
}

}  // namespace engine
