/*
 * Numbers three power-ups from 1, leaving zero without a name.
 */
#pragma once

#include <cstdint>

namespace quendle {

enum class PowerUpTypes : std::uint8_t { Thunder = 1, DoubleBalls = 2, RandomLaser = 3 };

}  // namespace quendle
