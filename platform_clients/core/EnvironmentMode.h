#pragma once

namespace platform_clients {

// Which backend environment a client talks to.
enum class EnvironmentMode { Sandbox = 0, Live = 1 };

}  // namespace platform_clients
