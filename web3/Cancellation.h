#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace omnara {

// What a cancellation point throws once its refresh was cancelled.
class OperationCanceledException final : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

// A cancellation request shared by one source and the tokens it hands out. Main thread: the
// refresh, its fetches and whoever cancels it all run there.
class CancellationToken final {
public:
    CancellationToken();
    bool IsCancellationRequested() const { return _state->cancelled; }
    // Runs once the source is cancelled (at once when it already is); the registration goes with
    // the returned handle's Unregister.
    std::size_t Register(std::function<void()> callback) const;
    void Unregister(std::size_t registration) const;

private:
    friend class CancellationTokenSource;

public:
    struct State {
        bool cancelled = false;
        std::size_t next = 1;
        std::vector<std::pair<std::size_t, std::function<void()>>> callbacks;
    };

private:
    std::shared_ptr<State> _state;
};

class CancellationTokenSource final {
public:
    CancellationToken Token() const { return _token; }
    bool IsCancellationRequested() const { return _token.IsCancellationRequested(); }
    // The first call runs the registered callbacks in registration order; later calls do nothing.
    void Cancel();

private:
    CancellationToken _token;
};

}  // namespace omnara
