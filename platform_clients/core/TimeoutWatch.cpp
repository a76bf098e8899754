#include "platform_clients/core/TimeoutWatch.h"

#include <utility>

namespace platform_clients {

TimeoutWatch::~TimeoutWatch() {
    Stop();
}

void TimeoutWatch::Start(Waits& waits, std::chrono::milliseconds duration,
                         std::function<void(std::stop_token)> onFire) {
    Reset();
    _thread = std::jthread([&waits, duration, onFire = std::move(onFire)](std::stop_token stop) {
        if (waits.WaitFor(duration, stop)) {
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
