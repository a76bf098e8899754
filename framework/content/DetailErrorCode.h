#pragma once

namespace norvo {

// Why a detail is not valid; None for every valid detail.
enum class DetailErrorCode {
    None = 0,
    Unknown = 1,
    MissingIcon = 2,
    InvalidShopCategoryId = 3,
    MissingPrefab = 4,
    InvalidAmount = 5,
    InvalidPriceType = 6,
    MinBiggerThanMax = 7,
    DefaultBiggerThanMax = 8,
    MinBiggerThanDefault = 9,
    StartBiggerThanEnd = 10,
    StartOverflows = 11,
    StartUnderflows = 12,
    EndOverflows = 13,
    EndUnderflows = 14,
    NoVisibleStates = 15,
    InvalidRewardId = 16,
};

}  // namespace norvo
