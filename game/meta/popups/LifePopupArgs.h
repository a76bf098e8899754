/*
 * Adds the place of opening to the base popup record as a required first argument, while the open
 * and close actions stay optional and move to the base.
 */
#pragma once

#include "game/meta/popups/PopupArgs.h"
#include "game/meta/popups/ShowLifePopupLocations.h"

namespace quendle {

// The lives popup: where it was opened from.
class LifePopupArgs final : public PopupArgs {
public:
    LifePopupArgs(ShowLifePopupLocations showLifePopupLocation, Action onPopupOpen = nullptr,
                  Action onPopupClose = nullptr)
        : PopupArgs(std::move(onPopupOpen), std::move(onPopupClose)),
          ShowLifePopupLocation(showLifePopupLocation) {}

    ShowLifePopupLocations ShowLifePopupLocation;
};

}  // namespace quendle
