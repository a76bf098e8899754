/*
 * Carries a guild search as a name pattern and a country code, on top of the shared request
 * fields. Both are plain text and empty until set; nothing here checks them.
 */
#pragma once

#include <string>

#include "engine/json/JsonFields.h"
#include "game/records/BaseRequestDTO.h"

namespace quendle {

// A guild search by name pattern.
struct SearchAppropriateGuildsRequestDTO final : BaseRequestDTO {
    std::string countryCode;
    std::string searchGuildPattern;

    friend bool operator==(const SearchAppropriateGuildsRequestDTO&,
                           const SearchAppropriateGuildsRequestDTO&) = default;
    QUENDLE_JSON_FIELDS_WITH_BASE(SearchAppropriateGuildsRequestDTO, BaseRequestDTO, countryCode,
                                  searchGuildPattern)
};

}  // namespace quendle
