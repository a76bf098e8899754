#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>

namespace platform_clients {

class TimeoutTimer;

// A cancellable one-shot timer: fires once the duration has passed since the start, however late
// the timer runs, unless stopped first. Every watch of the process fires from one timer thread,
// which lives while any watch does. Stopping never waits; a restart, a reset and destruction wait
// for a firing in progress (but on the timer thread itself, where none can be under way but the
// caller's own).
class TimeoutWatch final {
public:
    TimeoutWatch();
    ~TimeoutWatch();
    TimeoutWatch(const TimeoutWatch&) = delete;
    TimeoutWatch& operator=(const TimeoutWatch&) = delete;

    // Starts a watch; any earlier one is stopped and waited for first. onFire runs on the timer
    // thread and gets the watch's stop token, so it can tell under its own lock whether the watch
    // was stopped meanwhile; it should be short, as the other watches wait for it.
    void Start(std::chrono::milliseconds duration, std::function<void(std::stop_token)> onFire);
    void Stop();
    // Stops the watch and waits until a firing in progress has ended.
    void Reset();

    struct Armed;

private:
    std::shared_ptr<Armed> Current();

    std::shared_ptr<TimeoutTimer> _timer;
    // A send starts the watch while an answer's status change may stop it from another thread.
    std::mutex _mutex;
    std::shared_ptr<Armed> _armed;
};

}  // namespace platform_clients
