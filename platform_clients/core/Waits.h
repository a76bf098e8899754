#pragma once

#include <chrono>
#include <stop_token>

namespace platform_clients {

// How the clients' waits pass: the 100 ms polls, the back-off and the request time-outs. Tests
// put in one that shortens every wait and records the lengths asked for.
class Waits {
public:
    virtual ~Waits() = default;
    // Returns true when the whole duration passed, false when stopped first.
    virtual bool WaitFor(std::chrono::milliseconds duration, std::stop_token stop) = 0;
};

// Real time, ended at once by the stop token.
class RealWaits final : public Waits {
public:
    bool WaitFor(std::chrono::milliseconds duration, std::stop_token stop) override;
};

}  // namespace platform_clients
