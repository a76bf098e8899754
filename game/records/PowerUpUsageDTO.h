/*
 * Pairs a power-up type with how often it was used and lists both for JSON.
 */
#pragma once

#include "engine/json/JsonFields.h"
#include "game/records/PowerUpTypes.h"

namespace quendle {

struct PowerUpUsageDTO final {
    // Zero names no member, since PowerUpTypes starts at 1.
    PowerUpTypes powerUpType = static_cast<PowerUpTypes>(0);
    int powerUpUsageAmount = 0;

    PowerUpUsageDTO() = default;
    PowerUpUsageDTO(PowerUpTypes type, int amount) : powerUpType(type), powerUpUsageAmount(amount) {}

    friend bool operator==(const PowerUpUsageDTO&, const PowerUpUsageDTO&) = default;
    QUENDLE_JSON_FIELDS(PowerUpUsageDTO, powerUpType, powerUpUsageAmount)
};

}  // namespace quendle
