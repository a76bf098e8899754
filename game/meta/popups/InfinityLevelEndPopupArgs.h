#pragma once

#include "game/meta/popups/PopupArgs.h"

namespace quendle {

// The endless-mode end popup: the score reached.
class InfinityLevelEndPopupArgs final : public PopupArgs {
public:
    InfinityLevelEndPopupArgs(int score, Action onPopupOpen = nullptr, Action onPopupClose = nullptr)
        : PopupArgs(std::move(onPopupOpen), std::move(onPopupClose)), Score(score) {}

    int Score;
};

}  // namespace quendle
