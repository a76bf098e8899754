/*
 * Numbers the ranking kinds; All sits apart at 10.
 */
#pragma once

#include <cstdint>

namespace quendle {

enum class RankingTypes : std::int32_t { None = 0, Global = 1, Local = 2, All = 10 };

}  // namespace quendle
