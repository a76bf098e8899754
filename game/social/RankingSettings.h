#pragma once

#include <string_view>

#include "engine/json/JsonFields.h"

namespace quendle {

// The leaderboard client's settings, a settings record (the asset "config/Ranking").
struct RankingSettings final {
    static constexpr std::string_view SettingsName = "Ranking";

    // Keep each answer in the preferences store too and answer from it while it is fresh.
    bool shouldWorkOffline = false;

    QUENDLE_JSON_FIELDS(RankingSettings, shouldWorkOffline)
};

}  // namespace quendle
