/*
 * Turns an event type into its member name through a table indexed by the type's number. The
 * returned view points at a string literal, so it stays valid for the whole run.
 */
#include "framework/core/GameEventType.h"

#include <array>

namespace norvo {

std::string_view ToString(GameEventType type) {
    // The order must match the enumeration: entry 17 is "OnCoreGameEvent" because that member is
    // 17. A surplus name fails to compile, but a missing one compiles, shifts the names after the
    // gap and leaves the last entry empty.
    static constexpr std::array<std::string_view, GameEventTypeCount> names{
        "None",
        "OnInventoryUpdated",
        "OnNewChallange",
        "OnRankingsUpdated",
        "OnNewGift",
        "OnShopUpdated",
        "OnLevelProgress",
        "OnLevelPassed",
        "OnLevelFailed",
        "OnLevelStarted",
        "OnLevelResumed",
        "OnProgressionCurrencyEarned",
        "OnRewardCollected",
        "OnRetryAccepted",
        "OnRetryRejected",
        "OnRewardMultiplyAccepted",
        "OnRewardMultiplyRejected",
        "OnCoreGameEvent",
        "OnCustomTrackingEvent",
        "OnSessionStart",
        "OnSessionEnd",
        "OnSessionContinue",
        "OnSessionPause",
        "OnTriggerTrackLevelProgress",
        "OnSkipLevelRewardApplied",
        "OnIAPRequest",
        "OnIAPResponse",
        "OnSubscriptionRequest",
        "OnSubscriptionSuccessfull",
        "OnHardcoreUserModelRan",
        "OnHighValueUserModelRan",
        "OnAdChurnFeaturesReadyToSend",
        "OnAdChurnerSegmentAssignmentReady",
        "OnSubscriptionResponse",
        "SignUp",
        "OnSessionStateUpdate",
        "OnLevelStateUpdate",
        "IDFAResponse",
        "OnExternalEventCallback",
        "OnNorvoConsentPopupOpened",
        "OnNorvoConsentPopupResult",
        "OnATTPopupOpened",
        "OnATTPopupResult",
        "OnATTBypassed",
    };
    // The range check comes before the indexing, so a cast value such as -1 or 44 never reads
    // outside the table.
    return IsDefined(type) ? names[static_cast<std::size_t>(type)] : std::string_view();
}

}  // namespace norvo
