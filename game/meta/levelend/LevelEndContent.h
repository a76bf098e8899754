#pragma once

#include <string>

namespace quendle {

class PopupController;

// The scene data of the level-end screens: the templates of the level-failed, level-success,
// new-levels-coming-soon, rate-us and brick-claim popups, each named on its popup controller
// field, and the brick-claim popup's flying icon.
class LevelEndContent final {
public:
    static constexpr const char* LevelFailedTemplate = "LevelFailedPopup";
    static constexpr const char* LevelSuccessTemplate = "LevelSuccessPopup";
    static constexpr const char* NewLevelsComingSoonTemplate = "NewLevelsComingSoonPopup";
    static constexpr const char* RateUsTemplate = "RateUsPopup";
    static constexpr const char* BrickTemplate = "BrickPopup";
    static constexpr const char* CollectBrickItemTemplate = "CollectBrickItem";

    // Each template unless one of its name is there; `storePageUrl` is what rate-us's like opens.
    static void AddTemplates(PopupController& popups, const std::string& storePageUrl);
};

}  // namespace quendle
