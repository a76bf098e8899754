/*
 * Gathers what the popup needs into one record: the open and close actions move on to PopupArgs,
 * the flag and the button actions stay here.
 */
#pragma once

#include "game/meta/popups/PopupArgs.h"

namespace quendle {

// The rate-us popup: whether it closes before running a button's action, and the three actions.
class RateUsPopupArgs final : public PopupArgs {
public:
    // The button actions have no default, so a caller has to pass something for each; open and
    // close fall back to nullptr.
    RateUsPopupArgs(bool closePopupBeforeFireEvent, Action onRateLikeButtonClicked,
                    Action onRateDislikeButtonClicked, Action onRateLaterButtonClicked,
                    Action onPopupOpen = nullptr, Action onPopupClose = nullptr)
        : PopupArgs(std::move(onPopupOpen), std::move(onPopupClose)),
          ClosePopupBeforeFireEvent(closePopupBeforeFireEvent),
          OnRateLikeButtonClicked(std::move(onRateLikeButtonClicked)),
          OnRateDislikeButtonClicked(std::move(onRateDislikeButtonClicked)),
          OnRateLaterButtonClicked(std::move(onRateLaterButtonClicked)) {}

    bool ClosePopupBeforeFireEvent;
    Action OnRateLikeButtonClicked;
    Action OnRateDislikeButtonClicked;
    Action OnRateLaterButtonClicked;
};

}  // namespace quendle
