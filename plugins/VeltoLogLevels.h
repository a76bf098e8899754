#pragma once

#include <cstdint>

namespace velto {

// Compared by number: a logger writes the lines at or above its minimum.
enum class VeltoLogLevels : std::uint8_t { Log = 10, Warning = 20, Error = 30, Exception = 40, None = 100 };

}  // namespace velto
