/*
 * Numbers the features and gives each its text name; the enumeration and the name array are tied
 * together only by position. ToString uses a key's number as its index, and a loop from 0 up to
 * HardcodedFeatureCount reaches each key.
 */
#pragma once

#include <array>
#include <string_view>

namespace norvo {

// The behavioural features, in the order the models list them.
enum class HardcodedFeatureKeys : int {
    // The numbers run from 0 without a gap. A new key needs the next number, its name at the same
    // position in the array and a higher count.
    ScoreUpto = 0,
    LevelsAttemptedUpto = 1,
    LevelsFailedUpto = 2,
    LevelsCompletedUpto = 3,
    LevelsUnknownUpto = 4,
    LevelsChurnedUpto = 5,
    LevelsReachedUpto = 6,
    InterstitialCountUpto = 7,
    RewardedCountUpto = 8,
    LevelTimeDifferenceUpto = 9,
    LevelDurationUpto = 10,
    AvgLevelDurationUpto = 11,
    AvgDailyLevelsUpto = 12,
    H1_Playtime = 13,
    H1_24_Playtime = 14,
    D1_Playtime = 15,
    H1_GamePlays = 16,
    H1_24_GamePlays = 17,
    D1_GamePlays = 18,
    H1_CompletedLevels = 19,
    H1_24_CompletedLevels = 20,
    D1_CompletedLevels = 21,
    BannerRevenueUpto = 22,
    InterstitialRevenueUpto = 23,
    RewardedRevenueUpto = 24,
    IAPRevenueUpto = 25,
    TotalRevenueUpto = 26,
    PadChurnMin = 27,
    PadChurnMax = 28,
    PadChurnNoReturnMin = 29,
    PadChurnNoReturnMax = 30,
};

// One more than the last key's number, 30. With fewer names than this the array still compiles,
// and its last names are empty.
inline constexpr int HardcodedFeatureCount = 31;

inline constexpr std::array<std::string_view, HardcodedFeatureCount> HardcodedFeatureNames{
    "ScoreUpto",
    "LevelsAttemptedUpto",
    "LevelsFailedUpto",
    "LevelsCompletedUpto",
    "LevelsUnknownUpto",
    "LevelsChurnedUpto",
    "LevelsReachedUpto",
    "InterstitialCountUpto",
    "RewardedCountUpto",
    "LevelTimeDifferenceUpto",
    "LevelDurationUpto",
    "AvgLevelDurationUpto",
    "AvgDailyLevelsUpto",
    "H1_Playtime",
    "H1_24_Playtime",
    "D1_Playtime",
    "H1_GamePlays",
    "H1_24_GamePlays",
    "D1_GamePlays",
    "H1_CompletedLevels",
    "H1_24_CompletedLevels",
    "D1_CompletedLevels",
    "BannerRevenueUpto",
    "InterstitialRevenueUpto",
    "RewardedRevenueUpto",
    "IAPRevenueUpto",
    "TotalRevenueUpto",
    "PadChurnMin",
    "PadChurnMax",
    "PadChurnNoReturnMin",
    "PadChurnNoReturnMax",
};

// The key's enumeration name; "" for a value of no key.
constexpr std::string_view ToString(HardcodedFeatureKeys key) {
    // H1_Playtime is 13 and finds the name at index 13; a cast value of 31 or -1 fails the range
    // test.
    const int index = static_cast<int>(key);
    return index >= 0 && index < HardcodedFeatureCount ? HardcodedFeatureNames[index] : std::string_view();
}

}  // namespace norvo
