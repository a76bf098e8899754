/*
 * Holds two texts from the country lookup and lists both for the JSON codec; each is empty until
 * it is filled.
 */
#pragma once

#include <string>

#include "engine/json/JsonFields.h"

namespace quendle {

// The country lookup's answer.
struct CountryCodeResponseDTO final {
    std::string status;
    std::string countryCode;

    friend bool operator==(const CountryCodeResponseDTO&, const CountryCodeResponseDTO&) = default;
    QUENDLE_JSON_FIELDS(CountryCodeResponseDTO, status, countryCode)
};

}  // namespace quendle
