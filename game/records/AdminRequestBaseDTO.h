#pragma once

#include <string>

#include "engine/json/JsonFields.h"

namespace quendle {

// The envelope of the level designer's requests: the admin key instead of a salt.
struct AdminRequestBaseDTO {
    std::string key;

    friend bool operator==(const AdminRequestBaseDTO&, const AdminRequestBaseDTO&) = default;
    QUENDLE_JSON_FIELDS(AdminRequestBaseDTO, key)
};

}  // namespace quendle
