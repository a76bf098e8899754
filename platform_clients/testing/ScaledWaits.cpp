#include "platform_clients/testing/ScaledWaits.h"

#include "platform_clients/core/PlatformClient.h"

namespace platform_clients::testing {

bool ScaledWaits::WaitFor(std::chrono::milliseconds duration, std::stop_token stop) {
    if (duration != PlatformClient::PollInterval) {
        std::lock_guard lock(_mutex);
        _requested.push_back(duration);
    }
    return _real.WaitFor(std::max(std::chrono::milliseconds(1), duration / _divisor), stop);
}

std::vector<std::chrono::milliseconds> ScaledWaits::Requested() const {
    std::lock_guard lock(_mutex);
    return _requested;
}

std::vector<int> ScaledWaits::BackOffSeconds() const {
    std::vector<int> seconds;
    for (const auto duration : Requested()) {
        if (duration.count() % 1000 == 0 && duration >= std::chrono::seconds(1) &&
            duration <= std::chrono::seconds(16)) {
            seconds.push_back(static_cast<int>(duration.count() / 1000));
        }
    }
    return seconds;
}

void ScaledWaits::Clear() {
    std::lock_guard lock(_mutex);
    _requested.clear();
}

}  // namespace platform_clients::testing
