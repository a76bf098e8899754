#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/meta/quests/QuestReward.h"
#include "game/records/ProductTypes.h"
#include "game/records/QuestTypes.h"
#include "game/records/TournamentReward.h"
#include "plugins/VeltoLogController.h"

namespace quendle {

class AdvertisementController;
class LifeController;
class PowerUpController;
class SubscriptionController;
class UserController;

// Computes and grants the game's rewards: the quest chest, each store product's contents and
// the daily membership reward and the tournament's. Computing never changes the profile;
// granting does.
class RewardController final : public engine::Component {
public:
    // The infinite-life minutes of a chest while lives are not infinite.
    static constexpr int ChestInfiniteLifeMinutes = 15;

    void Start() override;

    // Draws from the engine's shared generator: the power-up first, then the gold.
    QuestReward CalculateQuestRewardChest(QuestTypes questType);
    void ClaimQuestRewardChest(const QuestReward& questReward);
    static PurchaseReward CalculatePurchaseReward(ProductTypes productType);
    void ClaimPurchaseReward(const PurchaseReward& purchaseReward);
    static SubscriptionReward CalculateSubscriptionReward();
    void ClaimSubscriptionReward(const SubscriptionReward& subscriptionReward);
    // Gold when above 0, then the power-up when there is one with an amount above 0.
    void ClaimTournamentReward(const TournamentReward& reward);

private:
    void ResolvePeers();
    void GrantPurchaseReward(UserController& user, const PurchaseReward& purchaseReward);

    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<LifeController> _lifeController;
    engine::ObjectRef<PowerUpController> _powerUpController;
    engine::ObjectRef<SubscriptionController> _subscriptionController;
    engine::ObjectRef<AdvertisementController> _advertisementController;
    velto::VeltoLogController _logController{velto::VeltoLogLevels::Log, "RewardController"};
};

}  // namespace quendle
