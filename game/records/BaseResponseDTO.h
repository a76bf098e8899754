#pragma once

#include <string>

#include "engine/json/JsonFields.h"

namespace quendle {

// The envelope every game reply record starts with; serverTimestamp is the backend's clock in Unix seconds.
struct BaseResponseDTO {
    std::string salt;
    int serverReturnCode = 0;
    int serverTimestamp = 0;

    friend bool operator==(const BaseResponseDTO&, const BaseResponseDTO&) = default;
    QUENDLE_JSON_FIELDS(BaseResponseDTO, salt, serverReturnCode, serverTimestamp)
};

}  // namespace quendle
