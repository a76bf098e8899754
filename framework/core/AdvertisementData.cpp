/*
 * Keeps what is remembered about the last ads of each type: start priority, network, price bucket,
 * impression count and request status. A slot table maps the ad type to the matching members, so
 * each getter and setter is written once for all three types. Setters must run on the main thread;
 * they change the member, log it and queue a save through the framework host. The click rate is
 * not stored but worked out on each call from the entries the machine-learning manager holds.
 */
#include "framework/core/AdvertisementData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/main_thread/MainThread.h"
#include "framework/core/BoolText.h"
#include "framework/core/IDataManager.h"
#include "framework/core/IMachineLearningManager.h"
#include "framework/core/NorvoGameManager.h"
#include "framework/core/StoredRecord.h"

namespace norvo {

// Member pointers that pick one ad type's fields and its container of entries. Code applies them
// to a record with this->*slot->field, so a new per-type field needs an entry here and in each row
// of the table.
struct AdvertisementData::Slot {
    int AdvertisementData::*priority;
    std::string AdvertisementData::*network;
    int AdvertisementData::*price;
    int AdvertisementData::*impressions;
    bool AdvertisementData::*status;
    const MLDataCollection& (IMachineLearningManager::*container)() const;
    // Banners count as seen once loaded, the others once triggered.
    bool seenWhenLoaded;
};

namespace {

using AdType = AdvertisementData::AdType;

void LogLine(std::string_view what, AdType type, const std::string& value) {
    engine::Log::Info("[AD_DATA] " + std::string(what) + ":" + std::string(ToString(type)) + ":" + value);
}

}  // namespace

std::string_view ToString(AdType type) {
    switch (type) {
        case AdType::RewardedAd:
            return "RewardedAd";
        case AdType::InterstitialAd:
            return "InterstitialAd";
        case AdType::BannerAd:
            return "BannerAd";
    }
    // Only a number cast to the enum gets here; the log line then shows an empty type.
    return "";
}

const AdvertisementData::Slot* AdvertisementData::SlotOf(AdType type) {
    // Indexed by the numeric value of AdType, so the rows must stay in the enum's order: rewarded,
    // interstitial, banner.
    static const std::array<Slot, 3> slots{{
        {&AdvertisementData::rewardedPriority, &AdvertisementData::lastRewardedNetwork,
         &AdvertisementData::lastRewardedPrice, &AdvertisementData::rewardedImpressionCount,
         &AdvertisementData::lastRewardedRequestStatus,
         &IMachineLearningManager::RewardedAdCollectionContainer, false},
        {&AdvertisementData::interstitialPriority, &AdvertisementData::lastInterstitialNetwork,
         &AdvertisementData::lastInterstitialPrice, &AdvertisementData::interstitialImpressionCount,
         &AdvertisementData::lastInterstitialRequestStatus,
         &IMachineLearningManager::InterstitialAdCollectionContainer, false},
        {&AdvertisementData::bannerPriority, &AdvertisementData::lastBannerNetwork,
         &AdvertisementData::lastBannerPrice, &AdvertisementData::bannerImpressionCount,
         &AdvertisementData::lastBannerRequestStatus, &IMachineLearningManager::BannerAdCollectionContainer,
         true},
    }};
    const auto index = static_cast<int>(type);
    // Null for a value outside the table; callers test for it before they touch a member.
    return index >= 0 && index < 3 ? &slots[static_cast<std::size_t>(index)] : nullptr;
}

void AdvertisementData::StoreDefaultData() {
    StoreDefaultRecord<AdvertisementData>();
}

// Turns revenue into a coarse whole number. A rewarded 0.0123 is 2.46 steps, rounds to 2 and gives
// 10; a banner 0.0012 is 4.8 steps, rounds to 5 and gives 125.
int AdvertisementData::PriceBucket(AdType type, double revenue) {
    // Exactly zero means no price. A tiny positive revenue such as 0.001 for a rewarded ad rounds
    // to bucket 0 instead, which still counts as a price.
    if (revenue == 0.0) {
        return -1;
    }
    const bool banner = type == AdType::BannerAd;
    const double perDollar = banner ? 4000.0 : 200.0;
    const int step = banner ? 25 : 5;
    // The default rounding mode takes halves to the even neighbour. NaN and sums past the int
    // range are kept inside it.
    const double steps = std::nearbyint(revenue * perDollar);
    // Dividing by step first leaves room for the multiplication at the end: for step 5 the cap is
    // 429496729, which gives 2147483645 and still fits an int.
    const double highest = static_cast<double>(std::numeric_limits<int>::max() / step);
    // Written as a negated test so that NaN is caught together with zero and negative values.
    if (!(steps > 0.0)) {
        return 0;
    }
    return static_cast<int>(std::min(steps, highest)) * step;
}

// Saves what the data manager's store holds, not this object, so a setter called on a separate
// copy does not get that copy saved.
void AdvertisementData::QueueSave() const {
    NorvoGameManager* host = NorvoGameManager::Instance();
    if (host == nullptr) {
        engine::Log::Error("[AD_DATA] No framework host: the advertisement record is not saved");
        return;
    }
    host->RunFromMainThread([] {
        // Looks the host up again and captures nothing, because this may run later, when the
        // earlier pointer may no longer be valid.
        const NorvoGameManager* current = NorvoGameManager::Instance();
        IDataManager* data = current != nullptr ? current->DataManager() : nullptr;
        if (auto store = data != nullptr ? data->GetAdData() : nullptr) {
            store->SaveData();
            store->RequestData();
        }
    });
}

void AdvertisementData::SetPriority(AdType type, std::optional<int> priority) {
    QUENDLE_ASSERT_MAIN_THREAD();
    const Slot* slot = SlotOf(type);
    if (slot == nullptr) {
        return;
    }
    // No value leaves the earlier priority in place and queues no save.
    if (!priority.has_value()) {
        engine::Log::Info("[AD_DATA] Start Prio SET:" + std::string(ToString(type)) + ": has no value");
        return;
    }
    this->*slot->priority = *priority;
    LogLine("Start Prio SET", type, std::to_string(*priority));
    QueueSave();
}

int AdvertisementData::GetPriorty(AdType type) const {
    const Slot* slot = SlotOf(type);
    if (slot == nullptr) {
        return -1;
    }
    LogLine("Start Prio GET", type, std::to_string(this->*slot->priority));
    return this->*slot->priority;
}

bool AdvertisementData::HasPriority(AdType type) const {
    // Priorities of 0 and below count as not set. The check reads through the getter, so it writes
    // a GET log line as well.
    return SlotOf(type) != nullptr && GetPriorty(type) > 0;
}

void AdvertisementData::SetLastNetwork(AdType type, const std::string& network) {
    QUENDLE_ASSERT_MAIN_THREAD();
    const Slot* slot = SlotOf(type);
    if (slot == nullptr) {
        return;
    }
    this->*slot->network = network;
    LogLine("Network name SET", type, network);
    QueueSave();
}

std::string AdvertisementData::GetLastNetwork(AdType type) const {
    const Slot* slot = SlotOf(type);
    if (slot == nullptr) {
        return "";
    }
    LogLine("Network Name GET", type, this->*slot->network);
    return this->*slot->network;
}

bool AdvertisementData::HasLastNetwork(AdType type) const {
    return SlotOf(type) != nullptr && !GetLastNetwork(type).empty();
}

void AdvertisementData::SetLastApproxPrice(AdType type, double revenue) {
    QUENDLE_ASSERT_MAIN_THREAD();
    const Slot* slot = SlotOf(type);
    if (slot == nullptr) {
        return;
    }
    // Stores the bucket, not the revenue, so the exact amount cannot be recovered later.
    this->*slot->price = PriceBucket(type, revenue);
    LogLine("Approx Price SET", type, std::to_string(this->*slot->price));
    QueueSave();
}

int AdvertisementData::GetLastApproxPrice(AdType type) const {
    const Slot* slot = SlotOf(type);
    if (slot == nullptr) {
        return 0;
    }
    LogLine("Approx Price GET", type, std::to_string(this->*slot->price));
    return this->*slot->price;
}

bool AdvertisementData::HasLastApproxPrice(AdType type) const {
    // Only -1, left by a zero revenue or by ResetPrices, means that there is no price; 0 is a
    // valid bucket.
    return GetLastApproxPrice(type) != -1;
}

void AdvertisementData::SetAdImpressionCount(AdType type, int count) {
    QUENDLE_ASSERT_MAIN_THREAD();
    const Slot* slot = SlotOf(type);
    if (slot == nullptr) {
        return;
    }
    this->*slot->impressions = count;
    LogLine("Impression Count SET", type, std::to_string(count));
    QueueSave();
}

int AdvertisementData::GetAdImpressionCount(AdType type) const {
    const Slot* slot = SlotOf(type);
    if (slot == nullptr) {
        return 0;
    }
    LogLine("Impression Count GET", type, std::to_string(this->*slot->impressions));
    return this->*slot->impressions;
}

void AdvertisementData::IncrementAdImpressionCount(AdType type) {
    if (SlotOf(type) == nullptr) {
        return;
    }
    const int count = GetAdImpressionCount(type);
    // Stays at the largest int, since adding one there would be undefined overflow.
    SetAdImpressionCount(type, count == std::numeric_limits<int>::max() ? count : count + 1);
}

void AdvertisementData::SetLastAdRequestStatus(AdType type, bool status) {
    QUENDLE_ASSERT_MAIN_THREAD();
    const Slot* slot = SlotOf(type);
    if (slot == nullptr) {
        return;
    }
    this->*slot->status = status;
    LogLine("Last Request Status SET", type, BoolText(status));
    QueueSave();
}

bool AdvertisementData::GetLastAdRequestStatus(AdType type) const {
    const Slot* slot = SlotOf(type);
    if (slot == nullptr) {
        // An unknown type reads as true, where the other getters answer with -1, 0 or empty text.
        return true;
    }
    LogLine("Last Request Status GET", type, BoolText(this->*slot->status));
    return this->*slot->status;
}

// Changes the members only. Unlike the setters it neither logs nor queues a save.
void AdvertisementData::ResetPrices() {
    lastRewardedPrice = -1;
    lastInterstitialPrice = -1;
    lastBannerPrice = -1;
}

namespace {

struct AdCounts {
    int seen = 0;
    int clicked = 0;
};

// Counts seen and clicked separately, so an entry with a click but no seen time adds to clicked
// alone.
AdCounts CountsOf(const MLDataCollection& container, bool seenWhenLoaded) {
    AdCounts counts;
    for (const auto& entry : container.Entries()) {
        const auto* detail = entry ? entry->GetDetail<AdvertisementDetail>() : nullptr;
        // Empty entries and entries without an advertisement detail are passed over.
        if (detail == nullptr) {
            continue;
        }
        // A time above zero means that the event took place.
        counts.seen += (seenWhenLoaded ? detail->LoadSuccessAt() : detail->TriggeredAt()) > 0 ? 1 : 0;
        counts.clicked += detail->Clicked() ? 1 : 0;
    }
    return counts;
}

// Null when there is no host or it has no machine-learning manager; the callers then report no
// click rate.
const IMachineLearningManager* HostML() {
    const NorvoGameManager* host = NorvoGameManager::Instance();
    return host != nullptr ? host->MLManager() : nullptr;
}

}  // namespace

bool AdvertisementData::HasCTR(AdType type) const {
    const IMachineLearningManager* ml = HostML();
    return ml != nullptr && HasCTR(type, *ml);
}

float AdvertisementData::GetCTR(AdType type) const {
    const IMachineLearningManager* ml = HostML();
    return ml != nullptr ? GetCTR(type, *ml) : 0.0f;
}

bool AdvertisementData::HasCTR(AdType type, const IMachineLearningManager& ml) {
    const Slot* slot = SlotOf(type);
    return slot != nullptr && CountsOf((ml.*slot->container)(), slot->seenWhenLoaded).seen > 0;
}

float AdvertisementData::GetCTR(AdType type, const IMachineLearningManager& ml) {
    // Rounds the click rate down to a fixed step: 3 clicks on 40 seen ads is 0.075 and gives 0.05.
    // A result of 0 can mean nothing seen or a rate under 0.02; HasCTR tells the two apart.
    const Slot* slot = SlotOf(type);
    if (slot == nullptr) {
        return 0.0f;
    }
    const AdCounts counts = CountsOf((ml.*slot->container)(), slot->seenWhenLoaded);
    if (counts.seen == 0) {
        return 0.0f;
    }
    static constexpr std::array<float, 8> steps{0.0f, 0.02f, 0.05f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
    const float ratio = static_cast<float>(counts.clicked) / static_cast<float>(counts.seen);
    // Finds the first step above the ratio and returns the one before it, so the steps must stay
    // in ascending order. A ratio equal to a step gets that step, and 0.5 or more falls through to
    // the last.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        if (ratio < steps[i + 1]) {
            return steps[i];
        }
    }
    return steps.back();
}

}  // namespace norvo
