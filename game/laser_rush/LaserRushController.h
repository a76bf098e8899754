#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/sprite/Sprite.h"
#include "game/records/LaserRushTiers.h"
#include "plugins/VeltoLogController.h"

namespace quendle {

class SessionDataController;
class UserController;

// The laser-rush event, switched off in this build: never available, its tier never changes
// and no tier grants lasers. It stays in the locator because the gameplay scene, the debug
// options and the laser-rush screens ask it, and its answers keep them on their paths without
// a rush.
class LaserRushController final : public engine::Component {
public:
    // Content data: the effect where a rush laser would appear, and the tier medals.
    std::string _createLaserParticle = "LaserRushParticle";
    std::vector<std::shared_ptr<const engine::Sprite>> _laserRushMedalSprites;

    void Start() override;

    bool IsLaserRushAvailable() const { return false; }
    void RaiseLaserRushTier() {}
    void RaiseLaserRushTierFromSessionData() {}
    void ResetLaserRushTier() {}
    int ReturnLaserAmountAsRushTier(LaserRushTiers) const { return 0; }
    // The first medal whatever the tier; none without medals.
    std::shared_ptr<const engine::Sprite> ReturnAppropriateMedalSpriteAsRushTier(LaserRushTiers tier) const;
    const std::string& GetCreateLaserParticle() const { return _createLaserParticle; }
    // Nothing calls these two: the tier moves they describe are off with the event.
    LaserRushTiers RaiseAndReturnLaserRushTier(LaserRushTiers tier);
    LaserRushTiers ResetAndReturnLaserRushTier();

private:
    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<SessionDataController> _sessionDataController;
    velto::VeltoLogController _logController{velto::VeltoLogLevels::Error, "LaserRushController"};
};

}  // namespace quendle
