/*
 * Gathers fixed numbers, prices, limits and key patterns as compile-time constants, so no
 * GameConstants object is needed to read them. Several values depend on each other, above all the
 * board's counts and its index ranges, and nothing here checks that they agree. Change such values
 * together.
 */
#pragma once

#include <string_view>

namespace quendle {

// The game's tuning constants.
struct GameConstants final {
    static constexpr std::string_view TOKEN_GAME_ID = "quendle";
    static constexpr int TOKEN_COMMON_UNIT_GOLD_AMOUNT = 25;
    // The {0} is a placeholder to be filled in; with 42 the name becomes "Player42".
    static constexpr std::string_view TOKEN_USER_DEFAULT_NICKNAME_PATTERN = "Player{0}";
    static constexpr int TOKEN_GAME_ROW_COUNT = 12;
    static constexpr int TOKEN_GAME_COLUMN_COUNT = 9;
    // Rows -5 to 5 are 11 rows, and 11 times the 9 columns gives 99.
    static constexpr int TOKEN_GAME_TOTAL_BLOCKS_COUNT = 99;
    static constexpr int MORE_MOVES_PRICE = 100;
    static constexpr int TOKEN_BRICK_CLAIM_MULTIPLIER = 3;
    static constexpr int MAX_LEVEL = 1200;
    static constexpr int LEVEL_VERSION = 25;
    static constexpr float TOKEN_BLOCK_X_OFFSET = 0.715f;
    static constexpr float TOKEN_BLOCK_Y_OFFSET = 0.715f;
    static constexpr int TOKEN_ROW_START_INDEX = -5;
    static constexpr int TOKEN_ROW_END_INDEX = 16;
    static constexpr int TOKEN_ROW_GAME_AREA_END_INDEX = 5;
    // Both ends count: -4 to 4 is 9 columns, which must stay equal to TOKEN_GAME_COLUMN_COUNT.
    static constexpr int TOKEN_COLUMN_START_INDEX = -4;
    static constexpr int TOKEN_COLUMN_END_INDEX = 4;
    static constexpr float TOKEN_GAME_AREA_TOP_Y_POS = 3.71f;
    static constexpr float TOKEN_INTERSTITIAL_WATCH_FREQUENCY_MINUTES = 0.5f;
    static constexpr int TOKEN_REWARDED_VIDEO_DAILY_LIMIT = 10;
    // 10080 minutes is 7 days of 1440 minutes.
    static constexpr int TOKEN_INTERSTITIAL_REMOVE_VIA_PURCHASE_MINUTES = 10080;
    static constexpr int TOKEN_TOP_RANKINGS_DISPLAY_COUNT = 10;
    // A product in 32-bit int overflows once the other factor passes 214, so multiply in a wider
    // type.
    static constexpr int TOKEN_RANKING_SCORE_MULTIPLIER = 10000000;
    static constexpr float TOKEN_RANKING_UPDATE_FREQUENCY_MINUTE = 0.0f;
    // Each ranking has a time key and a data key with distinct prefixes, so the two never share an
    // entry even when {0} is filled alike.
    static constexpr std::string_view TOKEN_GLOBAL_RANKING_LIVE_TIME = "GlobalRanking_LastShowTime_{0}";
    static constexpr std::string_view TOKEN_GLOBAL_RANKING_DATA = "GlobalRanking_{0}";
    static constexpr std::string_view TOKEN_LOCAL_RANKING_LIVE_TIME = "LocalRanking_LastShowTime_{0}";
    static constexpr std::string_view TOKEN_LOCAL_RANKING_DATA = "LocalRanking_{0}";
    static constexpr std::string_view TOKEN_ALL_RANKING_LIVE_TIME = "AllRanking_LastShowTime_{0}";
    static constexpr std::string_view TOKEN_ALL_RANKING_DATA = "AllRanking_{0}";
    static constexpr int TOKEN_POWER_UP_DEFAULT_AMOUNT = 3;
    static constexpr int TOKEN_POWER_UP_BUY_AMOUNT = 1;
    static constexpr int TOKEN_POWER_UP_RANDOM_LASER_AMOUNT = 3;
    static constexpr int TOKEN_QUEST_REACH_LEVEL_FREQUENCY = 20;
    static constexpr int TOKEN_QUEST_DESTROY_BRICKS_AMOUNT = 500;
    // With the upper bound excluded, the range covers 5 to 25 gold.
    static constexpr int TOKEN_QUEST_CHEST_REWARD_MIN_GOLD = 5;   // inclusive
    static constexpr int TOKEN_QUEST_CHEST_REWARD_MAX_GOLD = 26;  // exclusive
    static constexpr int TOKEN_QUEST_CHEST_TOTAL_GOLD_VALUE = 50;
    static constexpr int TOKEN_QUEST_CHEST_UNIT_GOLD_VALUE = 50;
    static constexpr int MAX_LIFE = 5;
    static constexpr int TOKEN_LIFE_UNIT_FILL_MINUTES = 30;
    static constexpr int FULL_LIFE_PRICE = 125;
    static constexpr int TOKEN_SUBSCRIPTION_REWARD_GOLD_AMOUNT = 200;
    static constexpr int TOKEN_SUBSCRIPTION_REWARD_INFINITE_LIFE_MINUTES = 60;
    static constexpr int TOKEN_FREE_GOLD_AMOUNT = 25;
    // 360 minutes is 6 hours, so at most 4 full intervals fit in a day.
    static constexpr int TOKEN_FREE_GOLD_CLAIM_INTERVAL_MINUTES = 360;
    static constexpr int TOKEN_TOURNAMENT_MIN_JOIN_LEVEL = 11;
    static constexpr int TOKEN_GUILD_MAX_MEMBER_COUNT = 50;
    static constexpr int TOKEN_GUILD_CREATE_LEVEL_FREQUENCY = 5;
    static constexpr int TOKEN_GUILD_CREATE_GOLD_AMOUNT = 200;
    static constexpr int TOKEN_LASER_RUSH_MIN_JOIN_LEVEL = 35;
    static constexpr int TOKEN_LASER_RUSH_CREATE_LASERS_ROW_START_INDEX = -3;
    static constexpr float TOKEN_LASER_RUSH_TWEEN_LASERS_WAIT_SECONDS = 0.385f;
};

}  // namespace quendle
