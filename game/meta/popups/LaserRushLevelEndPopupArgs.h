/*
 * Carries the two actions of the laser-rush ending popup, moved in from the caller, and hands the
 * optional open and close actions on to the base record.
 */
#pragma once

#include "game/meta/popups/PopupArgs.h"

namespace quendle {

// The laser-rush continue popup: continue and give up.
class LaserRushLevelEndPopupArgs final : public PopupArgs {
public:
    LaserRushLevelEndPopupArgs(Action onRewardedWatched, Action onRewardedNotWatched,
                               Action onPopupOpen = nullptr, Action onPopupClose = nullptr)
        : PopupArgs(std::move(onPopupOpen), std::move(onPopupClose)),
          OnRewardedWatched(std::move(onRewardedWatched)),
          OnRewardedNotWatched(std::move(onRewardedNotWatched)) {}

    Action OnRewardedWatched;
    Action OnRewardedNotWatched;
};

}  // namespace quendle
