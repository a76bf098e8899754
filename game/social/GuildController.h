#pragma once

#include "engine/core/Component.h"

namespace quendle {

// Guilds. Only the menu's question is here, overridable: this build has no guilds, so the player
// is in none.
class GuildController : public engine::Component {
public:
    virtual bool IsUserJoinedGuild() const { return false; }
};

}  // namespace quendle
