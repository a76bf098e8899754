#pragma once

#include <string>

namespace engine {
class World;
}

namespace quendle {

// The scene data of "MenuScene": the menu canvas on the reference screen with its controller, the
// top bar with the lives widget, the level map, the level ring and the buttons.
class MenuScene final {
public:
    static constexpr const char* PlayButtonPath = "MenuCanvas/BottomPanel/ButtonsContainer/PlayButton";
    static constexpr const char* InfinitePlayButtonPath =
        "MenuCanvas/BottomPanel/ButtonsContainer/InfinitePlayButton";

    // `storeListingUrl`: the game's page in the app store, for the rate button.
    static void Build(engine::World& world, const std::string& storeListingUrl);
};

}  // namespace quendle
