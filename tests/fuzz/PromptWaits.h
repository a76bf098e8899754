#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stop_token>

#include "platform_clients/core/Waits.h"

namespace fuzz {

// The clients' waits at the pace of a fuzz run: a worker's poll ends as soon as work is handed
// to it (or after a moment, so a hand-over it missed is still seen), and every other wait (the
// request time-outs, the back-off) lasts until it is stopped: no fuzz input ever times out.
class PromptWaits final : public platform_clients::Waits {
public:
    static constexpr std::chrono::milliseconds PollLimit{2};

    bool WaitFor(std::chrono::milliseconds duration, std::stop_token stop) override;
    // Ends the polls now running.
    void Wake();

private:
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::uint64_t _wakes = 0;
};

}  // namespace fuzz
