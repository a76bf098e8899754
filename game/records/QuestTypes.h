/*
 * Numbers the two quest kinds from 1; zero names neither.
 */
#pragma once

#include <cstdint>

namespace quendle {

enum class QuestTypes : std::uint8_t { ReachLevel = 1, DestroyBrick = 2 };

}  // namespace quendle
