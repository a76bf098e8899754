/*
 * Numbers three guild tabs from 1; zero names no tab.
 */
#pragma once

#include <cstdint>

namespace quendle {

enum class GuildTabs : std::uint8_t { Tab1 = 1, Tab2 = 2, Tab3 = 3 };

}  // namespace quendle
