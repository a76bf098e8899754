#pragma once

#include "game/meta/popups/LevelEndPopupType.h"
#include "game/meta/popups/PopupArgs.h"

namespace quendle {

// The level-end popups: the level and which of the three popups it is.
class LevelResultPopupArgs final : public PopupArgs {
public:
    LevelResultPopupArgs(int level, ::quendle::LevelEndPopupType levelEndPopupType,
                         Action onPopupOpen = nullptr, Action onPopupClose = nullptr)
        : PopupArgs(std::move(onPopupOpen), std::move(onPopupClose)),
          Level(level),
          LevelEndPopupType(levelEndPopupType) {}

    // The completed level for a success popup, 0 for a failed or coming-soon popup.
    int Level;
    ::quendle::LevelEndPopupType LevelEndPopupType;
};

}  // namespace quendle
