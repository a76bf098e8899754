/*
 * Numbers the tabs like Global and Local in RankingTypes.
 */
#pragma once

#include <cstdint>

namespace quendle {

enum class RankingTabs : std::uint8_t { global = 1, local = 2 };

}  // namespace quendle
