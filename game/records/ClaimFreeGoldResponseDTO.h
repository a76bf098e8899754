/*
 * Carries the reply to a free-gold claim as two whole-number timestamps on top of the shared
 * response fields. Both stay 0 until set, and equality compares the base part too.
 */
#pragma once

#include "engine/json/JsonFields.h"
#include "game/records/BaseResponseDTO.h"

namespace quendle {

// A free-gold claim.
struct ClaimFreeGoldResponseDTO final : BaseResponseDTO {
    int freeGoldNextClaimTimestamp = 0;
    int freeGoldRemainingClaimTimestamp = 0;

    friend bool operator==(const ClaimFreeGoldResponseDTO&, const ClaimFreeGoldResponseDTO&) = default;
    QUENDLE_JSON_FIELDS_WITH_BASE(ClaimFreeGoldResponseDTO, BaseResponseDTO, freeGoldNextClaimTimestamp,
                                  freeGoldRemainingClaimTimestamp)
};

}  // namespace quendle
