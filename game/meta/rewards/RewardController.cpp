/*
 * Pays a tournament reward straight into the user's profile, which Start looks up through the
 * locator.
 */
#include "game/meta/rewards/RewardController.h"

#include "game/core/ControllerManager.h"
#include "game/meta/profile/UserController.h"

namespace quendle {

void RewardController::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
    }
}

void RewardController::ClaimTournamentReward(const TournamentReward& reward) {
    // The reference is filled in Start alone, so a claim made before that, or without a profile,
    // grants nothing.
    UserController* user = _userController.Get();
    if (user == nullptr) {
        return;
    }
    if (reward.GoldRewardAmount > 0) {
        user->AddGold(reward.GoldRewardAmount);
    }
    if (reward.PowerUpReward && reward.PowerUpReward->powerUpAmount > 0) {
        user->IncreasePowerUpAmount(reward.PowerUpReward->powerUpType, reward.PowerUpReward->powerUpAmount);
    }
}

}  // namespace quendle
