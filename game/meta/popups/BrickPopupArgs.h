#pragma once

#include "game/meta/popups/PopupArgs.h"

namespace quendle {

// The brick-claim popup: the bricks destroyed in the level and the claim actions.
class BrickPopupArgs final : public PopupArgs {
public:
    BrickPopupArgs(int brickCount, Action onClaimX1, Action onClaimX3, Action onPopupOpen = nullptr,
                   Action onPopupClose = nullptr)
        : PopupArgs(std::move(onPopupOpen), std::move(onPopupClose)),
          BrickCount(brickCount),
          OnClaimX1(std::move(onClaimX1)),
          OnClaimX3(std::move(onClaimX3)) {}

    int BrickCount;
    Action OnClaimX1;
    Action OnClaimX3;
};

}  // namespace quendle
