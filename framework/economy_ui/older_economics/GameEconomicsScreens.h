/*
 * Defines abstract interfaces for the result, retry and shop screens and the rate-us popup, so the
 * controller can drive either style through the same calls. Setup takes what one showing needs,
 * and events carry the opening, closing and outcome back.
 */
#pragma once

#include "engine/event/Event.h"

namespace NorvoExternals::NorvoGameEconomics {

// A forward declaration is enough because the events pass items by reference; code that reads an
// item's members includes GameEconomicsData.h.
struct EconomicsItemData;

// What the retry screen offers for a rewarded ad.
enum class RewardType { Revive = 0, SkipLevel = 1 };

// The contracts through which the controller drives its screens.
class IGameEconomicsScreen {
public:
    virtual ~IGameEconomicsScreen() = default;
    virtual engine::Event<>& OnScreenOpened() = 0;
    virtual engine::Event<>& OnScreenClosed() = 0;
    virtual void OnRewardedButtonClicked() = 0;
    virtual void CloseScreen() = 0;
    virtual void Init() = 0;
};

class IGameEconomicsPopup {
public:
    virtual ~IGameEconomicsPopup() = default;
    virtual engine::Event<>& OnPopupOpened() = 0;
    virtual engine::Event<>& OnPopupClosed() = 0;
    virtual void ClosePopup() = 0;
    virtual void Init() = 0;
};

// Virtual inheritance lets an implementation combine this contract with a shared base that also
// derives from IGameEconomicsScreen and still hold a single screen base.
class INorvoResultScreen : public virtual IGameEconomicsScreen {
public:
    // rewardedVideoWatched, finishedLevel, the balance after the payout.
    virtual engine::Event<bool, int, int>& ResultScreenResulted() = 0;
    virtual void Setup(bool success, int levelNo, int levelID) = 0;
};

class INorvoRetryScreen : public virtual IGameEconomicsScreen {
public:
    // Carries whether the rewarded video was watched and which reward the screen was offering.
    virtual engine::Event<bool, RewardType>& RetryScreenResulted() = 0;
    virtual void Setup(int level, RewardType rewardType) = 0;
};

class INorvoShopScreen : public virtual IGameEconomicsScreen {
public:
    virtual engine::Event<const EconomicsItemData&>& NewItemUnlocked() = 0;
    virtual engine::Event<const EconomicsItemData&>& SelectedItemChanged() = 0;
    virtual void Setup() = 0;
};

class INorvoRateUsPopup : public virtual IGameEconomicsPopup {
public:
    virtual engine::Event<bool>& RateUsPopupResulted() = 0;
    virtual void Setup() = 0;
    virtual void OnYesClicked() = 0;
    virtual void OnNoClicked() = 0;
};

}  // namespace NorvoExternals::NorvoGameEconomics
