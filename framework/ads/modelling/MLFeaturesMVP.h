#pragma once

#include <cstdint>
#include <vector>

#include "framework/ads/modelling/HardcodedFeatureKeys.h"
#include "framework/core/MachineLearningRecords.h"
#include "platform_clients/norvo/HadrelService.h"

namespace norvo {

// The behavioural features of the player-modelling records of the host's module, and the
// backend's player-modelling configuration. Outside an evaluation every read walks the records and
// reads the configuration again. Counts are 32-bit, durations are summed in 64-bit milliseconds,
// and every feature is returned in single precision. Main thread.
class MLFeaturesMVP final {
public:
    static constexpr std::int64_t MILLISECONDS_IN_ONE_HOUR = 3'600'000;

    // While one is open, the walks over the records and the configuration read are done once and
    // their results shared by every feature read: a model reads its features at one moment, and
    // nothing changes the records while it does. The total revenue's event is still sent on each
    // read. Nested evaluations share the outermost one's results.
    class Evaluation {
    public:
        Evaluation();
        ~Evaluation();
        Evaluation(const Evaluation&) = delete;
        Evaluation& operator=(const Evaluation&) = delete;

    private:
        bool _outermost;
    };

    // 0 for a value of no key. Reading the total revenue sends "Total_Revenue_Changed".
    static float GetFeatureValue(HardcodedFeatureKeys key);

    static float ScoreUpto();
    static float LevelsAttemptedUpto();
    static float LevelsFailedUpto();
    static float LevelsCompletedUpto();
    static float LevelsUnknownUpto();
    static float LevelsChurnedUpto();
    static float LevelsReachedUpto();
    static float InterstitialCountUpto();
    static float RewardedCountUpto();
    static float LevelTimeDifferenceUpto();
    static float LevelDurationUpto();
    static float AvgLevelDurationUpto();
    static float AvgDailyLevelsUpto();
    static float H1_Playtime();
    static float H1_24_Playtime();
    static float D1_Playtime();
    static float H1_GamePlays();
    static float H1_24_GamePlays();
    static float D1_GamePlays();
    static float H1_CompletedLevels();
    static float H1_24_CompletedLevels();
    static float D1_CompletedLevels();
    static float BannerRevenueUpto();
    static float InterstitialRevenueUpto();
    static float RewardedRevenueUpto();
    static float IAPRevenueUpto();
    static float TotalRevenueUpto();

    static float ProbabilityOfAdChurn();
    static float ProbabilityOfInterstitialAdChurn();
    static float ProbabilityOfRewardedAdChurn();
    static float ProbabilityOfNotComingBackAfterAdChurn();
    static float ProbabilityOfNotComingBackAfterInterstitialAdChurn();
    static float ProbabilityOfNotComingBackAfterRewardedAdChurn();

    static std::vector<const CollectionEntry*> InterstitialAdsUserExittedOn();
    static std::vector<const CollectionEntry*> RewardedAdsUserExittedOn();

    // Windows from the installation time; offsets in milliseconds.
    static float PlaytimeWithin(std::int32_t from, std::int32_t to);
    static int AttemptedLevelsWithin(std::int32_t from, std::int32_t to);
    static int CompletedLevelsWithin(std::int32_t from, std::int32_t to);
    static std::vector<const CollectionEntry*> LevelEntriesWithinTimeFrame(std::int32_t from,
                                                                           std::int32_t to);
    static float RevenueUpto(const MLDataCollection& records);
    // The oldest session's start when above 0, else device now.
    static std::int64_t GetInstallationTime();

    // The first entry, in the login reply's order, of its player-modelling configurations; the
    // all-zero configuration without one.
    static HadrelClient::MLConfig MLConfiguration();
    static HadrelClient::MLConfig DefaultConfiguration();

private:
    static HadrelClient::MLConfig ReadConfiguration();
};

}  // namespace norvo
