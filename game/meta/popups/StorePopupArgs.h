#pragma once

#include "engine/core/ObjectRef.h"
#include "game/meta/popups/PopupArgs.h"
#include "game/meta/popups/ShowStoreLocations.h"

namespace quendle {

class RewardedPopup;

// The store page: where it was opened from, and the no-moves offer to reopen when it closes.
class StorePopupArgs final : public PopupArgs {
public:
    StorePopupArgs(ShowStoreLocations showStoreLocation,
                   engine::ObjectRef<::quendle::RewardedPopup> rewardedPopup, Action onPopupOpen = nullptr,
                   Action onPopupClose = nullptr)
        : PopupArgs(std::move(onPopupOpen), std::move(onPopupClose)),
          ShowStoreLocation(showStoreLocation),
          RewardedPopup(std::move(rewardedPopup)) {}

    ShowStoreLocations ShowStoreLocation;
    // The no-moves popup that sent the player to the store, or none.
    engine::ObjectRef<::quendle::RewardedPopup> RewardedPopup;
};

}  // namespace quendle
