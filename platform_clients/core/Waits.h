#pragma once

#include <chrono>
#include <stop_token>

namespace platform_clients {

// How the clients' waits pass: the 100 ms polls, the back-off and the lengths of the request
// time-outs. Tests put in one that shortens them and records the lengths asked for.
class Waits {
public:
    virtual ~Waits() = default;
    // The workers' polls and the back-off after a failed send. Returns true when the whole
    // duration passed, false when stopped first.
    virtual bool WaitFor(std::chrono::milliseconds duration, std::stop_token stop) = 0;
    // How long a request's time-out of this length runs; asked as its send starts.
    virtual std::chrono::milliseconds TimeOutLength(std::chrono::milliseconds duration) = 0;
};

// Real time, ended at once by the stop token.
class RealWaits final : public Waits {
public:
    bool WaitFor(std::chrono::milliseconds duration, std::stop_token stop) override;
    std::chrono::milliseconds TimeOutLength(std::chrono::milliseconds duration) override { return duration; }
};

}  // namespace platform_clients
