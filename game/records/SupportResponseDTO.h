#pragma once

#include <string>

#include "engine/json/JsonFields.h"

namespace quendle {

// The reply to a support ticket; its hash and salt are not checked.
struct SupportResponseDTO final {
    std::string data;
    std::string hash;
    std::string salt;
    bool success = false;

    friend bool operator==(const SupportResponseDTO&, const SupportResponseDTO&) = default;
    QUENDLE_JSON_FIELDS(SupportResponseDTO, data, hash, salt, success)
};

}  // namespace quendle
