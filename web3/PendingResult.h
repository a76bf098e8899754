#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/routine/AsyncOperation.h"

namespace omnara {

// The result of an SDK operation that finishes later: a value, or the error that ended it.
// Copies share one state. A routine waits for it with engine::WaitFor(result.Operation());
// callbacks run inside Complete or Fail, on the thread that finishes it (the main thread for
// every SDK read), at once when added after.
template <class T>
class PendingResult final {
public:
    PendingResult() : _state(std::make_shared<State>()) {}

    bool IsDone() const { return _state->operation.IsDone(); }
    bool Succeeded() const { return _state->operation.Succeeded(); }
    const std::string& Error() const { return _state->operation.Error(); }
    // Only once it has succeeded.
    const T& Value() const { return *_state->value; }
    engine::AsyncOperation Operation() const { return _state->operation; }

    void OnCompleted(std::function<void(const PendingResult&)> callback) const {
        _state->operation.OnCompleted([self = *this, callback = std::move(callback)] { callback(self); });
    }

    // The first of Complete and Fail counts; later ones do nothing.
    void Complete(T value) const {
        if (!IsDone()) {
            _state->value = std::move(value);
            _state->operation.Complete();
        }
    }
    void Fail(std::string error) const { _state->operation.Fail(std::move(error)); }

private:
    struct State {
        engine::AsyncOperation operation;
        std::optional<T> value;
    };
    std::shared_ptr<State> _state;
};

}  // namespace omnara
