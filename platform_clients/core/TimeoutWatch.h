#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace platform_clients {

// A cancellable one-shot timer on a thread of its own: fires once the duration has passed since
// the start, however late its thread runs, unless stopped first. Stopping never waits;
// destruction waits for a firing in progress.
class TimeoutWatch final {
public:
    TimeoutWatch() = default;
    ~TimeoutWatch();
    TimeoutWatch(const TimeoutWatch&) = delete;
    TimeoutWatch& operator=(const TimeoutWatch&) = delete;

    // Starts a watch; any earlier one is stopped and waited for first. onFire gets the watch's
    // stop token, so it can tell under its own lock whether the watch was stopped meanwhile.
    void Start(std::chrono::milliseconds duration, std::function<void(std::stop_token)> onFire);
    void Stop();
    // Stops the watch and waits until its thread has ended.
    void Reset();

private:
    std::jthread _thread;
};

}  // namespace platform_clients
