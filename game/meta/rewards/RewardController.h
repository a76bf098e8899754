#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/records/TournamentReward.h"

namespace quendle {

class UserController;

// The grants of the game's rewards. This build has the tournament's claim only.
class RewardController final : public engine::Component {
public:
    void Start() override;

    // Gold when above 0, then the power-up when there is one with an amount above 0.
    void ClaimTournamentReward(const TournamentReward& reward);

private:
    engine::ObjectRef<UserController> _userController;
};

}  // namespace quendle
