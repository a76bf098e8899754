/*
 * Numbers the guild pages from 1 to 5, with 0 for none.
 */
#pragma once

#include <cstdint>

namespace quendle {

enum class GuildPages : std::uint8_t {
    None = 0,
    GuildBasicInfo = 1,
    GuildAdvancedInfo = 2,
    GuildUpdate = 3,
    GuildLeaveTeamAlert = 4,
    GuildChangeTeamAlert = 5,
};

}  // namespace quendle
