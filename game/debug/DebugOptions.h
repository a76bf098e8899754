#pragma once

#include <vector>

#include "device/debug_panel/DebugPanel.h"

namespace quendle {

// The debug options the platform's debug panel shows: five values and the buttons, each
// reading or changing one piece of player state through its owning controller in the
// locator. They hold nothing of their own; without the controller an option does nothing.
class DebugOptions final {
public:
    static int UserLevel();
    static void SetUserLevel(int level);
    static int UserHighScore();
    static void SetUserHighScore(int score);
    static bool UserShowAds();
    static void SetUserShowAds(bool removed);
    static bool UserShowAdsSubscription();
    static void SetUserShowAdsSubscription(bool removed);
    static int BrickAmountDelta();
    // Adds the entered value to the delta.
    static void SetBrickAmountDelta(int added);

    static void FullPowerup();
    static void ResetPowerup();
    static void Add1000Gold();
    static void ResetGold();
    static void GetUserSubscriptionType();
    static void GetSubscriptionRewardsClaimTimestamp();
    static void ResetSubscriptionRewardsClaimTimestamp();
    static void ResetLastShowSubscriptionBasicOfferPopupTime();
    static void EarnLife();
    static void LooseLife();
    static void FullLife();
    static void InfiniteLife();
    static void ResetInfiniteLife();
    static void ClearPlayerPrefs();
    static void ControlGroup();
    static void SubscriptionPopupAB();
    static void UnlimitedRewarded();
    static void GetAllLeaderboards();
    static void ResetTournamentTime();
    static void Add1DayTournamentTime();
    static void ResetServerTime();
    static void RegisterRemoteNotification();
    static void TestNotification();
    static void TestSubscription();
    static void DecreaseAdLimit();
    static void RaiseLaserRushTier();
    static void ResetLaserRushTier();

    // Every option as an entry of the panel, in the order above.
    static std::vector<device::DebugPanelEntry> Entries();
};

}  // namespace quendle
