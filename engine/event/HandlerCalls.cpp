/*
 * Keeps one thread id per running call, guarded by the mutex together with the retired flag, so a
 * removal can wait until only its own thread's calls remain.
 */
#include "engine/event/HandlerCalls.h"

#include <algorithm>

namespace engine {

bool HandlerCalls::Enter() {
    std::lock_guard lock(_mutex);
    if (_retired) {
        return false;
    }
    _callers.push_back(std::this_thread::get_id());
    return true;
}

void HandlerCalls::Leave() {
    {
        std::lock_guard lock(_mutex);
        // Erases a single id, so an outer call of the same thread stays listed when a nested one
        // ends.
        const auto found = std::find(_callers.begin(), _callers.end(), std::this_thread::get_id());
        if (found != _callers.end()) {
            _callers.erase(found);
        }
    }
    _left.notify_all();
}

void HandlerCalls::Retire() {
    std::unique_lock lock(_mutex);
    // Set before waiting, since the wait releases the mutex and new calls must already be refused.
    _retired = true;
    _left.wait(lock, [this] { return !RunningElsewhere(); });
}

bool HandlerCalls::RunningElsewhere() const {
    const auto self = std::this_thread::get_id();
    return std::any_of(_callers.begin(), _callers.end(), [self](std::thread::id id) { return id != self; });
}

}  // namespace engine
