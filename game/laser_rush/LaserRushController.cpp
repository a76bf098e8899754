/*
 * Works out the next or the lowest tier for a caller without writing it to the user's profile, and
 * turns on the session's warning flag when the answer is a move. Start has to run first, since
 * both methods reach the session through the references it fetches.
 */
#include "game/laser_rush/LaserRushController.h"

#include "game/core/ControllerManager.h"
#include "game/meta/profile/SessionDataController.h"
#include "game/meta/profile/UserController.h"

namespace quendle {

void LaserRushController::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _sessionDataController = locator->SessionDataController;
    }
}

std::shared_ptr<const engine::Sprite> LaserRushController::ReturnAppropriateMedalSpriteAsRushTier(
    LaserRushTiers) const {
    return _laserRushMedalSprites.empty() ? nullptr : _laserRushMedalSprites.front();
}

LaserRushTiers LaserRushController::RaiseAndReturnLaserRushTier(LaserRushTiers tier) {
    // The top tier is caught before the cast below, which checks no range: OneLaser (1) becomes 2,
    // but ThreeLaser (3) would become 4, beyond the last tier.
    if (tier == LaserRushTiers::ThreeLaser) {
        _logController.Log(velto::VeltoLogLevels::Warning, "Already Max Laser Rush Tier!");
        return LaserRushTiers::ThreeLaser;
    }
    if (SessionDataController* session = _sessionDataController.Get()) {
        session->SetShouldLaserRushWarningShow(true);
    }
    return static_cast<LaserRushTiers>(static_cast<int>(tier) + 1);
}

LaserRushTiers LaserRushController::ResetAndReturnLaserRushTier() {
    const UserController* user = _userController.Get();
    // A missing user is treated like one already at NoLaser: the flag stays as it was.
    if (user != nullptr && user->GetLaserRushTier() != LaserRushTiers::NoLaser) {
        if (SessionDataController* session = _sessionDataController.Get()) {
            session->SetShouldLaserRushWarningShow(true);
        }
    } else {
        _logController.Log(velto::VeltoLogLevels::Warning, "Already Min Laser Rush Tier!");
    }
    return LaserRushTiers::NoLaser;
}

}  // namespace quendle
