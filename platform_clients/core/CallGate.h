#pragma once

#include <condition_variable>
#include <mutex>
#include <stop_token>

namespace platform_clients {

// Lets one call at a time use a service client. Waiting for the gate is part of a call, so the
// call's stop token (its time-out or a shutdown) also ends the wait.
class CallGate final {
public:
    // False when the stop token fired before the gate was free.
    bool Enter(std::stop_token stop);
    void Leave();

private:
    std::mutex _mutex;
    std::condition_variable_any _free;
    bool _busy = false;
};

}  // namespace platform_clients
