/*
 * Shortens real waits by a divisor and records the full lengths asked for, under one mutex.
 */
#include "platform_clients/testing/ScaledWaits.h"

#include <algorithm>
#include <utility>

#include "platform_clients/core/PlatformClient.h"

namespace platform_clients::testing {

bool ScaledWaits::WaitFor(std::chrono::milliseconds duration, std::stop_token stop) {
    // Polls are left out, so BackOffSeconds lists back-offs alone.
    if (duration != PlatformClient::PollInterval) {
        std::lock_guard lock(_mutex);
        _backOffs.push_back(duration);
    }
    // Whole-number division can reach 0: 100 ms with a divisor of 200 would, and is raised to 1
    // ms.
    return _real.WaitFor(std::max(std::chrono::milliseconds(1), duration / _divisor), std::move(stop));
}

std::chrono::milliseconds ScaledWaits::TimeOutLength(std::chrono::milliseconds duration) {
    std::lock_guard lock(_mutex);
    _timeOuts.push_back(duration);
    // Reading the flag also resets it, so one request shortens exactly one time-out.
    if (std::exchange(_shortenNextTimeOut, false)) {
        return std::max(std::chrono::milliseconds(1), duration / _divisor);
    }
    return duration;
}

void ScaledWaits::ShortenNextTimeOut() {
    std::lock_guard lock(_mutex);
    _shortenNextTimeOut = true;
}

std::vector<std::chrono::milliseconds> ScaledWaits::TimeOuts() const {
    std::lock_guard lock(_mutex);
    return _timeOuts;
}

std::vector<int> ScaledWaits::BackOffSeconds() const {
    std::lock_guard lock(_mutex);
    std::vector<int> seconds;
    for (const auto duration : _backOffs) {
        seconds.push_back(
            static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(duration).count()));
    }
    return seconds;
}

void ScaledWaits::Clear() {
    std::lock_guard lock(_mutex);
    // Only the records go; a shortening already requested stays pending.
    _timeOuts.clear();
    _backOffs.clear();
}

}  // namespace platform_clients::testing
