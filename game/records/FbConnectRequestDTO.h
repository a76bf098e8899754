#pragma once

#include <string>

#include "engine/json/JsonFields.h"
#include "game/records/BaseRequestDTO.h"

namespace quendle {

// A social login; jwt is never set and goes out as "".
struct FbConnectRequestDTO final : BaseRequestDTO {
    std::string jwt;
    std::string fbId;
    std::string accessToken;

    friend bool operator==(const FbConnectRequestDTO&, const FbConnectRequestDTO&) = default;
    QUENDLE_JSON_FIELDS_WITH_BASE(FbConnectRequestDTO, BaseRequestDTO, jwt, fbId, accessToken)
};

}  // namespace quendle
