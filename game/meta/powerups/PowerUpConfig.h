#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonFields.h"
#include "game/records/PowerUpTypes.h"

namespace quendle {

// One power-up's offer: its name and picture, its price in gold and the profile level from
// which it is unlocked.
struct PowerUpConfig final {
    PowerUpTypes PowerUpType = static_cast<PowerUpTypes>(0);
    std::string PowerUpName;
    // The name of its picture.
    std::string PowerUpSprite;
    int PowerUpRequiredGoldAmount = 0;
    int PowerUpRequiredLevelToOpen = 0;

    QUENDLE_JSON_FIELDS(PowerUpConfig, PowerUpType, PowerUpName, PowerUpSprite, PowerUpRequiredGoldAmount,
                        PowerUpRequiredLevelToOpen)
};

// The rows of the power-up offers, a settings record (the asset "config/PowerUpConfig"). A row
// that names no known power-up, or gives a negative price or an unlock level below 1, is refused
// when the stock loads it, so that power-up stays locked.
struct PowerUpConfigList final {
    static constexpr std::string_view SettingsName = "PowerUpConfig";

    std::vector<PowerUpConfig> rows;

    QUENDLE_JSON_FIELDS(PowerUpConfigList, rows)
};

}  // namespace quendle
