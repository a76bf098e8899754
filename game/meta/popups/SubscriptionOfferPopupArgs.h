/*
 * Holds the OnSubscribe action for a membership offer popup and moves the optional open and close
 * actions on to the PopupArgs base.
 */
#pragma once

#include "game/meta/popups/PopupArgs.h"

namespace quendle {

// The membership offer popups.
class SubscriptionOfferPopupArgs final : public PopupArgs {
public:
    SubscriptionOfferPopupArgs(Action onSubscribe, Action onPopupOpen = nullptr,
                               Action onPopupClose = nullptr)
        : PopupArgs(std::move(onPopupOpen), std::move(onPopupClose)), OnSubscribe(std::move(onSubscribe)) {}

    Action OnSubscribe;
};

}  // namespace quendle
