#pragma once

#include <string>

#include "engine/json/JsonFields.h"

namespace quendle {

// A support ticket.
struct SupportDTO final {
    std::string email;
    std::string content;
    std::string gameID;

    friend bool operator==(const SupportDTO&, const SupportDTO&) = default;
    QUENDLE_JSON_FIELDS(SupportDTO, email, content, gameID)
};

}  // namespace quendle
