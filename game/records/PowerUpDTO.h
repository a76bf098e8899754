/*
 * Pairs a power-up type with an amount and lists both for JSON.
 */
#pragma once

#include "engine/json/JsonFields.h"
#include "game/records/PowerUpTypes.h"

namespace quendle {

struct PowerUpDTO final {
    // Zero names no PowerUpTypes member, so a default record holds no real power-up.
    PowerUpTypes powerUpType = static_cast<PowerUpTypes>(0);
    int powerUpAmount = 0;

    PowerUpDTO() = default;
    PowerUpDTO(PowerUpTypes type, int amount) : powerUpType(type), powerUpAmount(amount) {}

    friend bool operator==(const PowerUpDTO&, const PowerUpDTO&) = default;
    QUENDLE_JSON_FIELDS(PowerUpDTO, powerUpType, powerUpAmount)
};

}  // namespace quendle
