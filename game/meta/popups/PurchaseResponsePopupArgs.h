/*
 * Carries the outcome of a purchase to the popup as one flag, next to the optional open and close
 * actions held by PopupArgs.
 */
#pragma once

#include "game/meta/popups/PopupArgs.h"

namespace quendle {

// The purchase result popup.
class PurchaseResponsePopupArgs final : public PopupArgs {
public:
    PurchaseResponsePopupArgs(bool isPurchaseSuccess, Action onPopupOpen = nullptr,
                              Action onPopupClose = nullptr)
        : PopupArgs(std::move(onPopupOpen), std::move(onPopupClose)), IsPurchaseSuccess(isPurchaseSuccess) {}

    bool IsPurchaseSuccess;
};

}  // namespace quendle
