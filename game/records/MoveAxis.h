/*
 * Names a move's axis, with None as the zero value.
 */
#pragma once

#include <cstdint>

namespace quendle {

enum class MoveAxis : std::uint8_t { None = 0, Horizontal = 1, Vertical = 2 };

}  // namespace quendle
