#pragma once

#include <string>

#include "engine/json/JsonFields.h"
#include "game/records/BaseResponseDTO.h"

namespace quendle {

// The account behind a social login; success is false when the reply failed its check.
struct FbConnectResponseDTO final : BaseResponseDTO {
    bool success = false;
    std::string userId;
    std::string password;
    std::string nickname;
    int trophy = 0;

    friend bool operator==(const FbConnectResponseDTO&, const FbConnectResponseDTO&) = default;
    QUENDLE_JSON_FIELDS_WITH_BASE(FbConnectResponseDTO, BaseResponseDTO, success, userId, password, nickname,
                                  trophy)
};

}  // namespace quendle
