/*
 * Adds the claim's whole-number timestamp to the shared response fields. It stays 0 until set, and
 * equality compares the base part as well as the timestamp.
 */
#pragma once

#include "engine/json/JsonFields.h"
#include "game/records/BaseResponseDTO.h"

namespace quendle {

// A claimed membership reward.
struct SubscriptionClaimRewardsResponseDTO final : BaseResponseDTO {
    int subscriptionRewardsClaimTimestamp = 0;

    friend bool operator==(const SubscriptionClaimRewardsResponseDTO&,
                           const SubscriptionClaimRewardsResponseDTO&) = default;
    QUENDLE_JSON_FIELDS_WITH_BASE(SubscriptionClaimRewardsResponseDTO, BaseResponseDTO,
                                  subscriptionRewardsClaimTimestamp)
};

}  // namespace quendle
