#pragma once

#include <vector>

#include "engine/json/JsonFields.h"
#include "game/records/BaseResponseDTO.h"
#include "game/records/FriendDTO.h"

namespace quendle {

// The friends who play; success is false when the reply failed its check.
struct GetFriendsResponseDTO final : BaseResponseDTO {
    bool success = false;
    std::vector<FriendDTO> friends;

    friend bool operator==(const GetFriendsResponseDTO&, const GetFriendsResponseDTO&) = default;
    QUENDLE_JSON_FIELDS_WITH_BASE(GetFriendsResponseDTO, BaseResponseDTO, success, friends)
};

}  // namespace quendle
