#pragma once

#include <chrono>
#include <functional>

namespace platform_clients::testing {

// Polls done every millisecond until it holds (true) or the limit has passed (false). The limit
// is far above any step's real length, so a loaded machine or a sanitizer's slowdown never meets
// it; only a condition that does not come does.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(30));

}  // namespace platform_clients::testing
