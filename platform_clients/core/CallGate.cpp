/*
 * A busy flag guarded by the mutex is the gate: each successful Enter needs one Leave, and a
 * failed one none.
 */
#include "platform_clients/core/CallGate.h"

namespace platform_clients {

bool CallGate::Enter(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    // The condition decides the result, so a free gate is entered even when the token has already
    // fired.
    if (!_free.wait(lock, stop, [this] { return !_busy; })) {
        return false;
    }
    _busy = true;
    return true;
}

void CallGate::Leave() {
    {
        std::lock_guard lock(_mutex);
        _busy = false;
    }
    _free.notify_all();
}

}  // namespace platform_clients
