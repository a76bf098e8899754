#pragma once

#include <string>

#include "engine/json/JsonFields.h"

namespace quendle {

// The joined guild; an empty id means none is joined.
struct GuildDataDTO final {
    std::string guildId;

    friend bool operator==(const GuildDataDTO&, const GuildDataDTO&) = default;
    QUENDLE_JSON_FIELDS(GuildDataDTO, guildId)
};

}  // namespace quendle
