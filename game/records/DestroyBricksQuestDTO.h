/*
 * Pairs a brick quest's goal with its progress and lists both for JSON.
 */
#pragma once

#include "engine/json/JsonFields.h"

namespace quendle {

// A required amount below 0 marks "no quest".
struct DestroyBricksQuestDTO final {
    int requiredDestroyAmount = -1;
    int currentDestroyAmount = -1;

    // Declaring the two-value constructor removes the implicit default one, so it is restored
    // here; it yields -1 and -1, the "no quest" form.
    DestroyBricksQuestDTO() = default;
    DestroyBricksQuestDTO(int required, int current)
        : requiredDestroyAmount(required), currentDestroyAmount(current) {}

    friend bool operator==(const DestroyBricksQuestDTO&, const DestroyBricksQuestDTO&) = default;
    QUENDLE_JSON_FIELDS(DestroyBricksQuestDTO, requiredDestroyAmount, currentDestroyAmount)
};

}  // namespace quendle
