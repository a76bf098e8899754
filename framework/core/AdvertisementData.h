#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonFields.h"

namespace norvo {

class IMachineLearningManager;

// What the ad module remembers per ad type: start priority, last network, a price bucket, the
// impression count and the last request's result; and the click-through bucket read from the
// player-modelling ad records. Main thread only: ad-mediation callbacks reach the main thread
// before they call a setter. Every setter that stores queues a save of the data module's store
// (then a request of it) on the platform host's main-thread list. An ad type outside the
// enumeration changes nothing, logs nothing, and reads as the getters' fallbacks.
class AdvertisementData {
public:
    static constexpr std::string_view storageKey = "advertisement_data";
    static constexpr std::string_view RecordName = "AdvertisementData";

    enum class AdType { RewardedAd = 0, InterstitialAd = 1, BannerAd = 2 };

    AdvertisementData() = default;
    AdvertisementData(int rewarded, int interstitial, int banner)
        : rewardedPriority(rewarded), interstitialPriority(interstitial), bannerPriority(banner) {}

    static AdvertisementData DefaultRecord() { return {}; }
    static void StoreDefaultData();

    // Revenue per impression in US dollars to its bucket: -1 for 0; banners in steps of 1/4000
    // times 25, the others in steps of 1/200 times 5, halves to even, never below 0.
    static int PriceBucket(AdType type, double revenue);

    // Without a value only a log line.
    void SetPriority(AdType type, std::optional<int> priority);
    int GetPriorty(AdType type) const;
    bool HasPriority(AdType type) const;
    void SetLastNetwork(AdType type, const std::string& network);
    std::string GetLastNetwork(AdType type) const;
    bool HasLastNetwork(AdType type) const;
    void SetLastApproxPrice(AdType type, double revenue);
    int GetLastApproxPrice(AdType type) const;
    bool HasLastApproxPrice(AdType type) const;
    void SetAdImpressionCount(AdType type, int count);
    int GetAdImpressionCount(AdType type) const;
    void IncrementAdImpressionCount(AdType type);
    void SetLastAdRequestStatus(AdType type, bool status);
    bool GetLastAdRequestStatus(AdType type) const;
    // Sets the three price buckets to -1 without saving.
    void ResetPrices();

    // From the host's player-modelling module, or from the one given.
    bool HasCTR(AdType type) const;
    float GetCTR(AdType type) const;
    static bool HasCTR(AdType type, const IMachineLearningManager& ml);
    // The largest of 0, 0.02, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5 whose successor is above clicked /
    // seen; 0 when nothing was seen.
    static float GetCTR(AdType type, const IMachineLearningManager& ml);

private:
    struct Slot;
    static const Slot* SlotOf(AdType type);
    void QueueSave() const;

    int rewardedPriority = -1;
    int interstitialPriority = -1;
    int bannerPriority = -1;
    std::string lastRewardedNetwork;
    std::string lastInterstitialNetwork;
    std::string lastBannerNetwork;
    int lastRewardedPrice = -1;
    int lastInterstitialPrice = -1;
    int lastBannerPrice = -1;
    int rewardedImpressionCount = 0;
    int interstitialImpressionCount = 0;
    int bannerImpressionCount = 0;
    bool lastRewardedRequestStatus = true;
    bool lastInterstitialRequestStatus = true;
    bool lastBannerRequestStatus = true;

    QUENDLE_JSON_FIELDS(AdvertisementData, rewardedPriority, interstitialPriority, bannerPriority,
                        lastRewardedNetwork, lastInterstitialNetwork, lastBannerNetwork, lastRewardedPrice,
                        lastInterstitialPrice, lastBannerPrice, rewardedImpressionCount,
                        interstitialImpressionCount, bannerImpressionCount, lastRewardedRequestStatus,
                        lastInterstitialRequestStatus, lastBannerRequestStatus)
};

std::string_view ToString(AdvertisementData::AdType type);

}  // namespace norvo
