#pragma once

#include "game/meta/popups/PopupArgs.h"

namespace quendle {

// The pause popup: the level played, its play time and its fails in this scene visit.
class PausePopupArgs final : public PopupArgs {
public:
    PausePopupArgs(int level, int playTime, int consecitiveFailAmount, Action onPopupOpen = nullptr,
                   Action onPopupClose = nullptr)
        : PopupArgs(std::move(onPopupOpen), std::move(onPopupClose)),
          Level(level),
          PlayTime(playTime),
          ConsecitiveFailAmount(consecitiveFailAmount) {}

    int Level;
    // Whole seconds of real time since the level scene started.
    int PlayTime;
    int ConsecitiveFailAmount;
};

}  // namespace quendle
