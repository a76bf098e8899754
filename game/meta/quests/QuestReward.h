/*
 * Plain value types that describe what a quest chest, a store product or the daily membership
 * hands out. They carry amounts and flags but grant nothing themselves, and an amount left at its
 * default of 0 means that kind of reward is absent.
 */
#pragma once

#include <utility>
#include <vector>

#include "game/records/PowerUpDTO.h"
#include "game/records/ProductTypes.h"
#include "game/records/QuestTypes.h"
#include "game/records/SubscriptionTypes.h"

namespace quendle {

// A quest chest's contents, drawn when the chest is claimed.
struct QuestReward final {
    QuestTypes QuestType = static_cast<QuestTypes>(0);
    int LifeRewardAmount = 0;
    // Whole minutes; the reward popup multiplies them by 60 to format a time in seconds.
    int InfiniteLifeRewardMinutes = 0;
    int GoldRewardAmount = 0;
    // The order matters to the popup, which shows entry i in its row i and hides a row whose
    // amount is 0.
    std::vector<PowerUpDTO> PowerUpRewardList;

    QuestReward() = default;
    // Takes the list by value and moves it into place, so a caller can pass a temporary without a
    // copy.
    QuestReward(QuestTypes questType, int lifeRewardAmount, int infiniteLifeRewardMinutes,
                int goldRewardAmount, std::vector<PowerUpDTO> powerUpRewardList)
        : QuestType(questType),
          LifeRewardAmount(lifeRewardAmount),
          InfiniteLifeRewardMinutes(infiniteLifeRewardMinutes),
          GoldRewardAmount(goldRewardAmount),
          PowerUpRewardList(std::move(powerUpRewardList)) {}
};

// What a store product grants.
struct PurchaseReward final {
    ProductTypes ProductType = ProductTypes::Gold1;
    bool IsRemoveAds = false;
    bool IsRemoveAdsSubscription = false;
    bool IsBeginnerBundlePurchased = false;
    int GoldRewardAmount = 0;
    int LifeRewardAmount = 0;
    int InfiniteLifeRewardMinutes = 0;
    SubscriptionTypes SubscriptionType = SubscriptionTypes::None;
    std::vector<PowerUpDTO> PowerUpRewardList;
};

// The daily membership reward.
struct SubscriptionReward final {
    int InfiniteLifeRewardMinutes = 0;
    int GoldRewardAmount = 0;
};

}  // namespace quendle
