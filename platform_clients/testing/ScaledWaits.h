#pragma once

#include <chrono>
#include <mutex>
#include <vector>

#include "platform_clients/core/Waits.h"

namespace platform_clients::testing {

// Real waits shortened by a factor, so a test sees the clients' true cadence (100 ms polls,
// back-off seconds, 30 s time-outs) in a fraction of the time; records every length asked for.
class ScaledWaits final : public Waits {
public:
    explicit ScaledWaits(int divisor) : _divisor(divisor) {}

    bool WaitFor(std::chrono::milliseconds duration, std::stop_token stop) override;

    // Every length asked for, in order, except the polls.
    std::vector<std::chrono::milliseconds> Requested() const;
    // The lengths asked for that are whole seconds between 1 and 16: the back-off waits.
    std::vector<int> BackOffSeconds() const;
    void Clear();

private:
    const int _divisor;
    RealWaits _real;
    mutable std::mutex _mutex;
    std::vector<std::chrono::milliseconds> _requested;
};

}  // namespace platform_clients::testing
