#pragma once

#include <functional>
#include <string_view>

#include "game/meta/popups/ShowLifePopupLocations.h"

namespace quendle {

class Popup;

// The ways out of a level's screens: each leaves through the scene loader and asks for an
// interstitial on the way, without waiting for it.
class LevelExit final {
public:
    static void ShowInterstitial();
    static void OpenScene(std::string_view sceneName);
    // The interstitial, then the scene.
    static void Leave(std::string_view sceneName);
    // A replay: with lives, the level again; with none, `popup` closes (the backdrop stays),
    // `beforeLifePopup` runs and the life popup opens from `location`, whose close leads to the
    // level when a life came back and to the menu otherwise.
    static void Replay(Popup& popup, ShowLifePopupLocations location,
                       std::function<void()> beforeLifePopup = nullptr);
    // The life popup from `location`, whose close leads to the level when a life came back and
    // to the menu otherwise.
    static void OpenLifePopup(ShowLifePopupLocations location);
    static bool LivesEmpty();
};

}  // namespace quendle
