#pragma once

#include <memory>

#include "game/meta/popups/PopupArgs.h"

namespace quendle {

struct SubscriptionReward;

// The daily membership reward popup.
class SubscriptionRewardPopupArgs final : public PopupArgs {
public:
    SubscriptionRewardPopupArgs(std::shared_ptr<const ::quendle::SubscriptionReward> subscriptionReward,
                                Action onClaim, Action onPopupOpen = nullptr, Action onPopupClose = nullptr)
        : PopupArgs(std::move(onPopupOpen), std::move(onPopupClose)),
          SubscriptionReward(std::move(subscriptionReward)),
          OnClaim(std::move(onClaim)) {}

    // The daily membership reward (the membership rules' record).
    std::shared_ptr<const ::quendle::SubscriptionReward> SubscriptionReward;
    Action OnClaim;
};

}  // namespace quendle
