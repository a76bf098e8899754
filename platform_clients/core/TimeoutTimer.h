#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>

#include "platform_clients/core/TimeoutWatch.h"

namespace platform_clients {

// One watch's start: its deadline, its action and the stop that cancels it.
struct TimeoutWatch::Armed {
    std::function<void(std::stop_token)> onFire;
    std::stop_source stop;
};

// The one thread that fires the process's time-out watches in deadline order. Shared by the
// watches that exist; the last one to go ends it.
class TimeoutTimer final {
public:
    using Clock = std::chrono::steady_clock;

    TimeoutTimer();
    ~TimeoutTimer();
    TimeoutTimer(const TimeoutTimer&) = delete;
    TimeoutTimer& operator=(const TimeoutTimer&) = delete;

    // The timer of the process; a new one once the last holder has let the previous one go.
    static std::shared_ptr<TimeoutTimer> Shared();

    void Arm(Clock::time_point deadline, std::shared_ptr<TimeoutWatch::Armed> armed);
    // Takes the watch out of the schedule (it may be firing); never waits.
    void Disarm(const std::shared_ptr<TimeoutWatch::Armed>& armed);
    // Waits while the watch is firing, unless called on the timer thread.
    void WaitWhileFiring(const std::shared_ptr<TimeoutWatch::Armed>& armed);

private:
    // What the thread and the holders share, so the thread may outlive its last holder when that
    // holder goes from inside a firing.
    struct State {
        std::mutex mutex;
        std::condition_variable_any changed;
        std::multimap<Clock::time_point, std::shared_ptr<TimeoutWatch::Armed>> due;
        std::shared_ptr<TimeoutWatch::Armed> firing;
        std::thread::id thread;
    };
    static void Run(const std::shared_ptr<State>& state, std::stop_token stop);

    std::shared_ptr<State> _state = std::make_shared<State>();
    std::jthread _thread;
};

}  // namespace platform_clients
