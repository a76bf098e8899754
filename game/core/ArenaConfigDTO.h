#pragma once

#include <vector>

#include "engine/json/JsonFields.h"

namespace quendle {

// One arena of the rank ladder: where it begins and the gold for places 1 to 4.
struct ArenaConfigDTO final {
    std::vector<int> rewardGolds;
    int baseTrophy = 0;

    ArenaConfigDTO() = default;
    ArenaConfigDTO(int trophy, int first, int second, int third, int fourth)
        : rewardGolds{first, second, third, fourth}, baseTrophy(trophy) {}

    friend bool operator==(const ArenaConfigDTO&, const ArenaConfigDTO&) = default;
    QUENDLE_JSON_FIELDS(ArenaConfigDTO, rewardGolds, baseTrophy)
};

}  // namespace quendle
