/*
 * Works out what a chest, a store product or a subscription gives as a plain reward value, and
 * pays such a value out through the other controllers. The Calculate and Claim halves share no
 * state: the caller carries the reward from one to the other, so a chest's random draw happens at
 * calculation and claiming adds no chance. A missing peer has its share of the reward skipped, but
 * purchases and tournament rewards run inside the profile's InOneSave, so without a profile
 * nothing of them is granted.
 */
#include "game/meta/quests/RewardController.h"

#include <vector>

#include "engine/random/Random.h"
#include "game/core/ControllerManager.h"
#include "game/meta/lives/LifeController.h"
#include "game/meta/powerups/PowerUpController.h"
#include "game/meta/profile/UserController.h"
#include "game/records/GameConstants.h"
#include "game/store/AdvertisementController.h"
#include "game/store/SubscriptionController.h"

namespace quendle {
namespace {

// eachPowerUp is the amount for each of three power-up types, not the total.
struct Bundle {
    ProductTypes product;
    int gold;
    int eachPowerUp;
    int infiniteMinutes;
};

// Searched by product, so the order of the rows is free. MegaBundle gives 2000 gold, 10 of each of
// the three power-ups (30 in all) and 360 minutes, or 6 hours, of infinite life.
constexpr Bundle Bundles[] = {
    {ProductTypes::BeginnerBundle, 200, 2, 60}, {ProductTypes::MasterBundle, 500, 2, 0},
    {ProductTypes::SuperBundle, 1000, 6, 0},    {ProductTypes::MegaBundle, 2000, 10, 360},
    {ProductTypes::GiantBundle, 4000, 25, 720}, {ProductTypes::LegendaryBundle, 8000, 50, 1440},
};

// Indexed by the numeric value of ProductTypes, so the ten entries must stay in step with the enum
// values 0 to 9; value 3, for instance, gives 3600 gold.
constexpr int GoldPackGold[] = {100, 550, 1150, 3600, 150, 500, 1000, 2000, 4000, 8000};

}  // namespace

// Runs again at the start of each claim, so a claim does not depend on Start having run or on the
// locator's fields having been set by then. With no locator, the references found earlier stay as
// they are.
void RewardController::ResolvePeers() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _lifeController = locator->LifeController;
        _powerUpController = locator->PowerUpController;
        _subscriptionController = locator->SubscriptionController;
        _advertisementController = locator->AdvertisementController;
    }
}

void RewardController::Start() {
    ResolvePeers();
}

QuestReward RewardController::CalculateQuestRewardChest(QuestTypes questType) {
    ResolvePeers();
    const LifeController* lives = _lifeController.Get();
    // A missing life controller counts as lives that are not infinite, so the chest then holds the
    // infinite minutes alone, with no gold or power-up.
    if (lives == nullptr || !lives->IsLifeInfinite()) {
        return QuestReward(questType, 0, ChestInfiniteLifeMinutes, 0, {});
    }
    std::vector<PowerUpDTO> powerUps;
    // The bonus stands in for the power-up: it is added to the gold only when no type is unlocked.
    int bonus = GameConstants::TOKEN_COMMON_UNIT_GOLD_AMOUNT;
    const std::vector<PowerUpTypes> unlocked =
        _powerUpController ? _powerUpController->GetUnlockedPowerUpTypesList() : std::vector<PowerUpTypes>{};
    if (!unlocked.empty()) {
        // pick is used as an index, so this relies on Range leaving out its upper bound: with 3
        // unlocked types it must give 0, 1 or 2.
        const int pick = engine::Random::Range(0, static_cast<int>(unlocked.size()));
        powerUps.emplace_back(unlocked[static_cast<std::size_t>(pick)], 1);
        bonus = 0;
    }
    const int gold = engine::Random::Range(GameConstants::TOKEN_QUEST_CHEST_REWARD_MIN_GOLD,
                                           GameConstants::TOKEN_QUEST_CHEST_REWARD_MAX_GOLD) +
                     bonus;
    return QuestReward(questType, 0, 0, gold, std::move(powerUps));
}

void RewardController::ClaimQuestRewardChest(const QuestReward& questReward) {
    ResolvePeers();
    LifeController* lives = _lifeController.Get();
    if (lives != nullptr && questReward.LifeRewardAmount > 0) {
        lives->EarnLife(questReward.LifeRewardAmount);
    }
    if (lives != nullptr && questReward.InfiniteLifeRewardMinutes > 0) {
        lives->InfiniteLifeWithoutFullLife(questReward.InfiniteLifeRewardMinutes);
    }
    UserController* user = _userController.Get();
    if (user == nullptr) {
        return;
    }
    if (questReward.GoldRewardAmount > 0) {
        user->AddGold(questReward.GoldRewardAmount);
    }
    for (const PowerUpDTO& powerUp : questReward.PowerUpRewardList) {
        user->IncreasePowerUpAmount(powerUp.powerUpType, powerUp.powerUpAmount);
    }
}

PurchaseReward RewardController::CalculatePurchaseReward(ProductTypes productType) {
    PurchaseReward reward;
    reward.ProductType = productType;
    const int value = static_cast<int>(productType);
    // Both ends are checked before the value serves as an index; values 0 to 9 return here and
    // never reach the branches below.
    if (value >= 0 && value < static_cast<int>(std::size(GoldPackGold))) {
        reward.GoldRewardAmount = GoldPackGold[value];
        return reward;
    }
    if (productType == ProductTypes::RemoveAds) {
        reward.IsRemoveAds = true;
        return reward;
    }
    for (const Bundle& bundle : Bundles) {
        if (bundle.product != productType) {
            continue;
        }
        reward.GoldRewardAmount = bundle.gold;
        reward.InfiniteLifeRewardMinutes = bundle.infiniteMinutes;
        reward.IsBeginnerBundlePurchased = productType == ProductTypes::BeginnerBundle;
        for (PowerUpTypes type :
             {PowerUpTypes::Thunder, PowerUpTypes::DoubleBalls, PowerUpTypes::RandomLaser}) {
            reward.PowerUpRewardList.emplace_back(type, bundle.eachPowerUp);
        }
        return reward;
    }
    if (value >= static_cast<int>(ProductTypes::SubscriptionPackWeekly1) &&
        value <= static_cast<int>(ProductTypes::SubscriptionPackYearly2)) {
        reward.IsRemoveAdsSubscription = true;
        // The cast holds only while SubscriptionTypes lists the packs in the same order as
        // ProductTypes, at this fixed distance.
        reward.SubscriptionType = static_cast<SubscriptionTypes>(value - 149);
    }
    // A product that no branch matches comes back with just its ProductType filled in.
    return reward;
}

void RewardController::ClaimPurchaseReward(const PurchaseReward& purchaseReward) {
    ResolvePeers();
    UserController* user = _userController.Get();
    if (user == nullptr) {
        return;
    }
    // All of what was bought lands in one save: a crash never keeps half a purchase.
    user->InOneSave([&] { GrantPurchaseReward(*user, purchaseReward); });
}

// Needs the peers resolved and the save opened first, as ClaimPurchaseReward does. The parts are
// independent, so one purchase can grant several of them.
void RewardController::GrantPurchaseReward(UserController& user, const PurchaseReward& purchaseReward) {
    AdvertisementController* ads = _advertisementController.Get();
    if (purchaseReward.IsRemoveAds) {
        user.SetAdsRemoved(true);
        if (ads != nullptr) {
            ads->HideBanner();
        }
    }
    if (purchaseReward.IsRemoveAdsSubscription) {
        user.SetAdsRemovedSubscription(true);
        if (ads != nullptr) {
            ads->HideBanner();
        }
    }
    if (purchaseReward.IsBeginnerBundlePurchased) {
        user.SetBeginnerBundlePurchased(true);
    }
    if (purchaseReward.GoldRewardAmount > 0) {
        user.AddGold(purchaseReward.GoldRewardAmount);
    }
    if (LifeController* lives = _lifeController.Get()) {
        if (purchaseReward.LifeRewardAmount > 0) {
            lives->EarnLife(purchaseReward.LifeRewardAmount);
        }
        if (purchaseReward.InfiniteLifeRewardMinutes > 0) {
            lives->InfiniteLifeWithoutFullLife(purchaseReward.InfiniteLifeRewardMinutes);
        }
    }
    // SubscriptionType only tells whether there is a subscription to start; which one it is comes
    // from the product.
    if (purchaseReward.SubscriptionType != SubscriptionTypes::None) {
        if (SubscriptionController* memberships = _subscriptionController.Get()) {
            memberships->StartSubscription(purchaseReward.ProductType);
        }
    }
    if (PowerUpController* powerUps = _powerUpController.Get()) {
        for (const PowerUpDTO& powerUp : purchaseReward.PowerUpRewardList) {
            powerUps->BuyPowerUpWithoutGold(powerUp.powerUpType, powerUp.powerUpAmount);
        }
    }
}

SubscriptionReward RewardController::CalculateSubscriptionReward() {
    return {GameConstants::TOKEN_SUBSCRIPTION_REWARD_INFINITE_LIFE_MINUTES,
            GameConstants::TOKEN_SUBSCRIPTION_REWARD_GOLD_AMOUNT};
}

void RewardController::ClaimSubscriptionReward(const SubscriptionReward& subscriptionReward) {
    ResolvePeers();
    if (LifeController* lives = _lifeController.Get();
        lives != nullptr && subscriptionReward.InfiniteLifeRewardMinutes > 0) {
        lives->InfiniteLifeWithFullLife(subscriptionReward.InfiniteLifeRewardMinutes);
    }
    if (UserController* user = _userController.Get();
        user != nullptr && subscriptionReward.GoldRewardAmount > 0) {
        user->AddGold(subscriptionReward.GoldRewardAmount);
    }
}

void RewardController::ClaimTournamentReward(const TournamentReward& reward) {
    ResolvePeers();
    UserController* user = _userController.Get();
    if (user == nullptr) {
        return;
    }
    // reward is captured by reference, so the lambda has to run before this method returns.
    user->InOneSave([user, &reward] {
        if (reward.GoldRewardAmount > 0) {
            user->AddGold(reward.GoldRewardAmount);
        }
        if (reward.PowerUpReward && reward.PowerUpReward->powerUpAmount > 0) {
            user->IncreasePowerUpAmount(reward.PowerUpReward->powerUpType,
                                        reward.PowerUpReward->powerUpAmount);
        }
    });
}

}  // namespace quendle
