#pragma once

namespace norvo {

// When an unlocked offer may be bought (the economy module reads the rules).
enum class OfferAvailabilityRuleType {
    TimeLimited = 0,
    AmountLimited = 1,
    Instant = 2,
};

// What must hold before an offer unlocks (the economy module reads the rules).
enum class OfferUnlockRuleType {
    RequireInventoryItem = 0,
    RequireCurrencyItem = 1,
    RequirePlayerLevel = 2,
    RequireGameLevel = 3,
    RequireShopOffer = 4,
    RequireCertainDate = 5,
    RequireSecondsAfterInstallation = 6,
    ComingSoon = 7,
};

}  // namespace norvo
