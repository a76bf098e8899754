#pragma once

#include <cstdint>

#include "engine/json/JsonFields.h"

namespace norvo {

// One completed purchase of an offer.
struct ShopOfferTransaction {
    // The offer's item id.
    int offerID = 0;
    // Unix milliseconds of the server clock.
    std::int64_t executionDate = 0;

    friend bool operator==(const ShopOfferTransaction&, const ShopOfferTransaction&) = default;

    QUENDLE_JSON_FIELDS(ShopOfferTransaction, offerID, executionDate)
};

}  // namespace norvo
