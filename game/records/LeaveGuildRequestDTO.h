#pragma once

#include <string>

#include "engine/json/JsonFields.h"
#include "game/records/BaseRequestDTO.h"

namespace quendle {

// Leaving a guild; the reply lists guilds to join instead.
struct LeaveGuildRequestDTO final : BaseRequestDTO {
    std::string guildId;
    std::string countryCode;

    friend bool operator==(const LeaveGuildRequestDTO&, const LeaveGuildRequestDTO&) = default;
    QUENDLE_JSON_FIELDS_WITH_BASE(LeaveGuildRequestDTO, BaseRequestDTO, guildId, countryCode)
};

}  // namespace quendle
