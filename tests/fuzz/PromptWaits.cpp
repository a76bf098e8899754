/*
 * A counter of wakes, kept under the mutex, lets a poll tell a new Wake from an old one.
 */
#include "tests/fuzz/PromptWaits.h"

#include "platform_clients/core/PlatformClient.h"

namespace fuzz {

bool PromptWaits::WaitFor(std::chrono::milliseconds duration, std::stop_token stop) {
    std::unique_lock lock(_mutex);
    if (duration != platform_clients::PlatformClient::PollInterval) {
        _changed.wait(lock, stop, [] { return false; });
        return false;
    }
    // Taken under the lock: a Wake before this point doesn't end the poll, which then lasts at
    // most PollLimit.
    const std::uint64_t seen = _wakes;
    _changed.wait_for(lock, stop, PollLimit, [&] { return _wakes != seen; });
    return !stop.stop_requested();
}

void PromptWaits::Wake() {
    {
        std::lock_guard lock(_mutex);
        ++_wakes;
    }
    _changed.notify_all();
}

}  // namespace fuzz
