#pragma once

namespace quendle {

// Where the lives popup was opened from.
enum class ShowLifePopupLocations { MainMenu = 0, StartGame = 1, InGame = 2, EndGame = 3, EndPage = 4 };

}  // namespace quendle
