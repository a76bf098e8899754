#pragma once

#include <memory>
#include <string>

#include "engine/sprite/Texture.h"

namespace quendle {

// A friend of the player's on the social network who plays too: the social id, the game account
// and what the friends leaderboard shows.
struct Friend {
    std::string FacebookId;
    std::string UserId;
    std::string Nickname;
    int Trophy = 0;
    // None until fetched.
    std::shared_ptr<const engine::Texture> ProfilePicture;
};

}  // namespace quendle
