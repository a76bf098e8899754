#pragma once

#include "game/meta/popups/PopupArgs.h"
#include "game/records/PowerUpTypes.h"

namespace quendle {

// The buy-power-up popup: the power-up on offer.
class BuyPowerUpPopupArgs final : public PopupArgs {
public:
    BuyPowerUpPopupArgs(PowerUpTypes powerUpType, Action onPopupOpen = nullptr, Action onPopupClose = nullptr)
        : PopupArgs(std::move(onPopupOpen), std::move(onPopupClose)), PowerUpType(powerUpType) {}

    PowerUpTypes PowerUpType;
};

}  // namespace quendle
