/*
 * Carries a store purchase, with its receipt and payment details, on top of the shared request
 * fields. The product travels as a name, while PurchaseResponseDTO holds it as an enum.
 */
#pragma once

#include <string>

#include "engine/json/JsonFields.h"
#include "game/records/BaseRequestDTO.h"

namespace quendle {

struct PurchaseRequestDTO final : BaseRequestDTO {
    std::string gameId;
    std::string productType;  // the ProductTypes member name
    std::string productId;
    std::string currencyCode;
    // Kept as text, so no float rounding touches it here.
    std::string paymentAmount;
    std::string receiptData;
    std::string userAdId;
    bool isTestPurchase = false;

    friend bool operator==(const PurchaseRequestDTO&, const PurchaseRequestDTO&) = default;
    QUENDLE_JSON_FIELDS_WITH_BASE(PurchaseRequestDTO, BaseRequestDTO, gameId, productType, productId,
                                  currencyCode, paymentAmount, receiptData, userAdId, isTestPurchase)
};

}  // namespace quendle
