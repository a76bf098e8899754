#include "platform_clients/core/TimeoutWatch.h"

#include <utility>

#include "platform_clients/core/TimeoutTimer.h"

namespace platform_clients {

TimeoutWatch::TimeoutWatch() : _timer(TimeoutTimer::Shared()) {}

TimeoutWatch::~TimeoutWatch() {
    Reset();
}

void TimeoutWatch::Start(std::chrono::milliseconds duration, std::function<void(std::stop_token)> onFire) {
    Reset();
    auto armed = std::make_shared<Armed>(Armed{std::move(onFire), {}});
    {
        std::lock_guard lock(_mutex);
        _armed = armed;
    }
    _timer->Arm(TimeoutTimer::Clock::now() + duration, std::move(armed));
}

void TimeoutWatch::Stop() {
    if (const auto armed = Current()) {
        _timer->Disarm(armed);
    }
}

void TimeoutWatch::Reset() {
    if (const auto armed = Current()) {
        _timer->Disarm(armed);
        _timer->WaitWhileFiring(armed);
    }
}

std::shared_ptr<TimeoutWatch::Armed> TimeoutWatch::Current() {
    std::lock_guard lock(_mutex);
    return _armed;
}

}  // namespace platform_clients
