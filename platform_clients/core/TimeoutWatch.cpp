#include "platform_clients/core/TimeoutWatch.h"

#include <condition_variable>
#include <mutex>
#include <utility>

namespace platform_clients {

TimeoutWatch::~TimeoutWatch() {
    Stop();
}

void TimeoutWatch::Start(std::chrono::milliseconds duration, std::function<void(std::stop_token)> onFire) {
    Reset();
    const auto deadline = std::chrono::steady_clock::now() + duration;
    _thread = std::jthread([deadline, onFire = std::move(onFire)](std::stop_token stop) {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        wake.wait_until(lock, stop, deadline, [] { return false; });
        if (!stop.stop_requested()) {
            onFire(stop);
        }
    });
}

void TimeoutWatch::Stop() {
    _thread.request_stop();
}

void TimeoutWatch::Reset() {
    Stop();
    if (_thread.joinable()) {
        _thread.join();
    }
}

}  // namespace platform_clients
