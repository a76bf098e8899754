/*
 * Carries a purchase's product, price and time on top of the shared response fields.
 */
#pragma once

#include "engine/json/JsonFields.h"
#include "game/records/BaseResponseDTO.h"
#include "game/records/ProductTypes.h"

namespace quendle {

// A verified purchase.
struct PurchaseResponseDTO final : BaseResponseDTO {
    // The default is a real product, value 0, so Gold1 alone does not prove that one was set.
    ProductTypes productType = ProductTypes::Gold1;
    float priceInUsd = 0.0f;
    int purchaseTimestamp = 0;

    friend bool operator==(const PurchaseResponseDTO&, const PurchaseResponseDTO&) = default;
    QUENDLE_JSON_FIELDS_WITH_BASE(PurchaseResponseDTO, BaseResponseDTO, productType, priceInUsd,
                                  purchaseTimestamp)
};

}  // namespace quendle
