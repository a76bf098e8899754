#pragma once

namespace quendle {

// Which level-end popup a level result opens.
enum class LevelEndPopupType { LevelFail = 0, LevelSuccess = 1, LevelComing = 2 };

}  // namespace quendle
