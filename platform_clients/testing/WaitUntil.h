#pragma once

#include <chrono>
#include <functional>

namespace platform_clients::testing {

// Polls done every millisecond until it holds (true) or the limit has passed (false).
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace platform_clients::testing
