#pragma once

#include <string_view>

#include "engine/json/JsonFields.h"

namespace norvo {

// The framework's player record. The matchmaking rating moves in steps of 0.5 between 5 and 100.
struct PlayerData {
    static constexpr std::string_view storageKey = "player_data";
    static constexpr std::string_view RecordName = "PlayerData";

    int bestScore = 0;
    int currentLevel = 1;
    float mmr = 5.0f;
    bool isSoundOn = true;
    bool isVibrationOn = true;

    static PlayerData DefaultRecord() { return {}; }
    static void StoreDefaultData();

    // Below 100: one step up.
    void IncreaseMMR();
    // Above 5: one step down.
    void ReduceMMR();

    QUENDLE_JSON_FIELDS(PlayerData, bestScore, currentLevel, mmr, isSoundOn, isVibrationOn)
};

}  // namespace norvo
