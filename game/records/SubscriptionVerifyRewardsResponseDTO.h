/*
 * Adds the check's whole-number timestamp to the shared response fields. It has the same shape as
 * the claim reply, but the JSON field name differs, so they are not interchangeable.
 */
#pragma once

#include "engine/json/JsonFields.h"
#include "game/records/BaseResponseDTO.h"

namespace quendle {

// The membership reward check.
struct SubscriptionVerifyRewardsResponseDTO final : BaseResponseDTO {
    int subscriptionRewardsVerifyTimestamp = 0;

    friend bool operator==(const SubscriptionVerifyRewardsResponseDTO&,
                           const SubscriptionVerifyRewardsResponseDTO&) = default;
    QUENDLE_JSON_FIELDS_WITH_BASE(SubscriptionVerifyRewardsResponseDTO, BaseResponseDTO,
                                  subscriptionRewardsVerifyTimestamp)
};

}  // namespace quendle
