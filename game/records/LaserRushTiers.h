/*
 * Numbers each tier by its laser count, zero to three.
 */
#pragma once

#include <cstdint>

namespace quendle {

enum class LaserRushTiers : std::uint8_t { NoLaser = 0, OneLaser = 1, TwoLaser = 2, ThreeLaser = 3 };

}  // namespace quendle
