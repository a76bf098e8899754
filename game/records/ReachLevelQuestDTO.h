#pragma once

#include "engine/json/JsonFields.h"

namespace quendle {

// A required level below 0 marks "no quest".
struct ReachLevelQuestDTO final {
    int requiredLevel = -1;

    ReachLevelQuestDTO() = default;
    explicit ReachLevelQuestDTO(int required) : requiredLevel(required) {}

    friend bool operator==(const ReachLevelQuestDTO&, const ReachLevelQuestDTO&) = default;
    QUENDLE_JSON_FIELDS(ReachLevelQuestDTO, requiredLevel)
};

}  // namespace quendle
