#pragma once

#include <cstdint>

namespace quendle {

// The profile parts waiting for upload; the pending list is stored in the profile.
enum class SyncFlagEnum : std::int32_t {
    LevelProgress = 0,
    Country = 1,
    Nickname = 2,
    Gold = 3,
    PowerUp = 4,
    Life = 5,
    Tracker = 6,
    Quest = 7,
    LaserRush = 8,
};

}  // namespace quendle
