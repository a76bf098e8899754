/*
 * Numbers the event types and supplies the range check that guards every use of such a number as
 * an index. GameEventManager's listener lists and the name table both rely on the values running
 * from 0 without gaps. A new type therefore needs a value here, a higher count and a name at the
 * same position.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace norvo {

// The framework's event types, numbered in declaration order.
enum class GameEventType : std::int32_t {
    // A real type with its own listener list, and the default of a GameEventDispatcher.
    None = 0,
    OnInventoryUpdated = 1,
    OnNewChallange = 2,
    OnRankingsUpdated = 3,
    OnNewGift = 4,
    OnShopUpdated = 5,
    OnLevelProgress = 6,
    OnLevelPassed = 7,
    OnLevelFailed = 8,
    OnLevelStarted = 9,
    OnLevelResumed = 10,
    OnProgressionCurrencyEarned = 11,
    OnRewardCollected = 12,
    OnRetryAccepted = 13,
    OnRetryRejected = 14,
    OnRewardMultiplyAccepted = 15,
    OnRewardMultiplyRejected = 16,
    OnCoreGameEvent = 17,
    OnCustomTrackingEvent = 18,
    OnSessionStart = 19,
    OnSessionEnd = 20,
    OnSessionContinue = 21,
    OnSessionPause = 22,
    OnTriggerTrackLevelProgress = 23,
    OnSkipLevelRewardApplied = 24,
    OnIAPRequest = 25,
    OnIAPResponse = 26,
    OnSubscriptionRequest = 27,
    OnSubscriptionSuccessfull = 28,
    OnHardcoreUserModelRan = 29,
    OnHighValueUserModelRan = 30,
    OnAdChurnFeaturesReadyToSend = 31,
    OnAdChurnerSegmentAssignmentReady = 32,
    OnSubscriptionResponse = 33,
    SignUp = 34,
    OnSessionStateUpdate = 35,
    OnLevelStateUpdate = 36,
    IDFAResponse = 37,
    OnExternalEventCallback = 38,
    OnNorvoConsentPopupOpened = 39,
    OnNorvoConsentPopupResult = 40,
    OnATTPopupOpened = 41,
    OnATTPopupResult = 42,
    OnATTBypassed = 43,
};

// One more than the last value, 43.
inline constexpr int GameEventTypeCount = 44;

// True for the 44 declared values.
constexpr bool IsDefined(GameEventType type) {
    // The underlying type is signed, so a cast can yield a negative value and both bounds need
    // checking.
    return static_cast<std::int32_t>(type) >= 0 && static_cast<std::int32_t>(type) < GameEventTypeCount;
}

// The member name; "" for a value outside the enumeration.
std::string_view ToString(GameEventType type);

}  // namespace norvo
