#pragma once

#include "game/meta/popups/PopupArgs.h"

namespace quendle {

// The no-moves offer: continue, give up, and the fails of the level so far.
class NoMovesPopupArgs final : public PopupArgs {
public:
    NoMovesPopupArgs(Action onRewardedWatched, Action onRewardedNotWatched, int consecutiveFailAmountInLevel,
                     Action onPopupOpen = nullptr, Action onPopupClose = nullptr)
        : PopupArgs(std::move(onPopupOpen), std::move(onPopupClose)),
          OnRewardedWatched(std::move(onRewardedWatched)),
          OnRewardedNotWatched(std::move(onRewardedNotWatched)),
          ConsecutiveFailAmountInLevel(consecutiveFailAmountInLevel) {}

    Action OnRewardedWatched;
    Action OnRewardedNotWatched;
    int ConsecutiveFailAmountInLevel;
};

}  // namespace quendle
