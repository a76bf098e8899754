#pragma once

namespace quendle {

// Where the store was opened from.
enum class ShowStoreLocations {
    MainMenu = 0,
    EndGame = 1,
    LifeMainMenu = 2,
    LifeInGame = 3,
    PowerUp = 4,
    EndPage = 5
};

}  // namespace quendle
