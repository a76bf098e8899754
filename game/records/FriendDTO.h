#pragma once

#include <string>

#include "engine/json/JsonFields.h"

namespace quendle {

// One friend row of the friends reply.
struct FriendDTO final {
    std::string userId;
    std::string fbId;
    std::string nickname;
    int trophy = 0;

    friend bool operator==(const FriendDTO&, const FriendDTO&) = default;
    QUENDLE_JSON_FIELDS(FriendDTO, userId, fbId, nickname, trophy)
};

}  // namespace quendle
