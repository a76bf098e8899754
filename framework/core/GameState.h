#pragma once

#include <functional>
#include <string_view>

namespace norvo {

// The game's state as the framework sees it; any state may follow any other.
enum class GameState {
    Start = 0,
    MainMenu = 1,
    CoreGame = 2,
    AdBreak = 3,
    GameOverDefeat = 4,
    GameOverVictory = 5
};

using OnStateChanged = std::function<void(GameState state)>;

// The member name; "" outside the enumeration.
constexpr std::string_view ToString(GameState state) {
    switch (state) {
        case GameState::Start:
            return "Start";
        case GameState::MainMenu:
            return "MainMenu";
        case GameState::CoreGame:
            return "CoreGame";
        case GameState::AdBreak:
            return "AdBreak";
        case GameState::GameOverDefeat:
            return "GameOverDefeat";
        case GameState::GameOverVictory:
            return "GameOverVictory";
    }
    return "";
}

}  // namespace norvo
