/*
 * Sends the social ids of the player's friends as a list, on top of the shared request fields;
 * GetFriendsResponseDTO holds the rows that come back.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonFields.h"
#include "game/records/BaseRequestDTO.h"

namespace quendle {

// The friends request; jwt is never set.
struct GetFriendsRequestDTO final : BaseRequestDTO {
    std::string jwt;
    std::vector<std::string> friendFbIds;

    friend bool operator==(const GetFriendsRequestDTO&, const GetFriendsRequestDTO&) = default;
    QUENDLE_JSON_FIELDS_WITH_BASE(GetFriendsRequestDTO, BaseRequestDTO, jwt, friendFbIds)
};

}  // namespace quendle
