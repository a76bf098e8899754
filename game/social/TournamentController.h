#pragma once

#include "engine/core/Component.h"

namespace quendle {

// Brick tournaments. Only the menu's question is here, overridable: this build has no
// tournaments to join.
class TournamentController : public engine::Component {
public:
    virtual bool IsUserAvailableToJoinTournament() const { return false; }
};

}  // namespace quendle
