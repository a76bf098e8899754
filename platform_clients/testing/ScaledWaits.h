#pragma once

#include <chrono>
#include <mutex>
#include <vector>

#include "platform_clients/core/Waits.h"

namespace platform_clients::testing {

// Real waits shortened by a factor, so a test sees the clients' true cadence (100 ms polls,
// back-off seconds) in a fraction of the time. The requests' time-outs keep their full length
// unless a test shortens one: a slow machine cannot then turn a send into a time-out in a test
// that does not look for one. Records the lengths asked for.
class ScaledWaits final : public Waits {
public:
    explicit ScaledWaits(int divisor) : _divisor(divisor) {}

    bool WaitFor(std::chrono::milliseconds duration, std::stop_token stop) override;
    std::chrono::milliseconds TimeOutLength(std::chrono::milliseconds duration) override;

    // The time-out of the next send to start is shortened by the same factor as the other waits.
    void ShortenNextTimeOut();
    // The time-outs asked for, in the order the sends started, at their full length.
    std::vector<std::chrono::milliseconds> TimeOuts() const;
    // The back-off waits asked for, in whole seconds, in order.
    std::vector<int> BackOffSeconds() const;
    void Clear();

private:
    const int _divisor;
    RealWaits _real;
    mutable std::mutex _mutex;
    bool _shortenNextTimeOut = false;
    std::vector<std::chrono::milliseconds> _timeOuts;
    std::vector<std::chrono::milliseconds> _backOffs;
};

}  // namespace platform_clients::testing
