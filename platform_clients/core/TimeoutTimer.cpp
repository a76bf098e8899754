#include "platform_clients/core/TimeoutTimer.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/log/Log.h"

namespace platform_clients {

TimeoutTimer::TimeoutTimer() {
    _thread = std::jthread([state = _state](std::stop_token stop) { Run(state, stop); });
    std::lock_guard lock(_state->mutex);
    _state->thread = _thread.get_id();
}

TimeoutTimer::~TimeoutTimer() {
    _thread.request_stop();
    if (_thread.get_id() == std::this_thread::get_id()) {
        // The last watch went from inside a firing: the thread ends on its own once it returns.
        _thread.detach();
    }
}

std::shared_ptr<TimeoutTimer> TimeoutTimer::Shared() {
    static std::mutex mutex;
    static std::weak_ptr<TimeoutTimer> shared;
    std::lock_guard lock(mutex);
    std::shared_ptr<TimeoutTimer> timer = shared.lock();
    if (timer == nullptr) {
        timer = std::make_shared<TimeoutTimer>();
        shared = timer;
    }
    return timer;
}

void TimeoutTimer::Arm(Clock::time_point deadline, std::shared_ptr<TimeoutWatch::Armed> armed) {
    {
        std::lock_guard lock(_state->mutex);
        _state->due.emplace(deadline, std::move(armed));
    }
    _state->changed.notify_all();
}

void TimeoutTimer::Disarm(const std::shared_ptr<TimeoutWatch::Armed>& armed) {
    armed->stop.request_stop();
    std::lock_guard lock(_state->mutex);
    std::erase_if(_state->due, [&armed](const auto& entry) { return entry.second == armed; });
}

void TimeoutTimer::WaitWhileFiring(const std::shared_ptr<TimeoutWatch::Armed>& armed) {
    std::unique_lock lock(_state->mutex);
    if (std::this_thread::get_id() == _state->thread) {
        return;
    }
    _state->changed.wait(lock, [&] { return _state->firing != armed; });
}

void TimeoutTimer::Run(const std::shared_ptr<State>& state, std::stop_token stop) {
    std::unique_lock lock(state->mutex);
    while (!stop.stop_requested()) {
        if (state->due.empty()) {
            state->changed.wait(lock, stop, [&] { return !state->due.empty(); });
            continue;
        }
        const auto next = state->due.begin();
        if (next->first > Clock::now()) {
            const auto deadline = next->first;
            // Woken early by a nearer deadline, a disarm or the end.
            state->changed.wait_until(lock, stop, deadline, [&] {
                return state->due.empty() || state->due.begin()->first < deadline;
            });
            continue;
        }
        std::shared_ptr<TimeoutWatch::Armed> armed = std::move(next->second);
        state->due.erase(next);
        if (armed->stop.stop_requested()) {
            continue;
        }
        state->firing = armed;
        lock.unlock();
        try {
            armed->onFire(armed->stop.get_token());
        } catch (const std::exception& error) {
            engine::Log::Exception(std::string("A request time-out failed: ") + error.what());
        } catch (...) {
            engine::Log::Exception("A request time-out failed");
        }
        lock.lock();
        state->firing = nullptr;
        state->changed.notify_all();
    }
}

}  // namespace platform_clients
