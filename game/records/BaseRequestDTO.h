#pragma once

#include <string>

#include "engine/json/JsonFields.h"

namespace quendle {

// The envelope every game request record starts with.
struct BaseRequestDTO {
    std::string salt;

    friend bool operator==(const BaseRequestDTO&, const BaseRequestDTO&) = default;
    QUENDLE_JSON_FIELDS(BaseRequestDTO, salt)
};

}  // namespace quendle
