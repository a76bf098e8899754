#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stop_token>

#include "platform_clients/core/Waits.h"

namespace fuzz {

// The clients' waits at the pace of a fuzz run: a worker's poll ends as soon as work is handed
// to it (or after a moment, so a hand-over it missed is still seen), the back-off lasts until it
// is stopped and a request's time-out lasts a day: no fuzz input ever times out.
class PromptWaits final : public platform_clients::Waits {
public:
    static constexpr std::chrono::milliseconds PollLimit{2};

    bool WaitFor(std::chrono::milliseconds duration, std::stop_token stop) override;
    // A day: far past any fuzz run, so no input ever times out.
    std::chrono::milliseconds TimeOutLength(std::chrono::milliseconds) override {
        return std::chrono::hours(24);
    }
    // Ends the polls now running.
    void Wake();

private:
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::uint64_t _wakes = 0;
};

}  // namespace fuzz
