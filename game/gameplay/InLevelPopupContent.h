#pragma once

namespace quendle {

class PopupController;

// The scene data of the popups a level opens while it is on screen: the pause popup, the
// no-moves offer, the endless end popup and the power-up purchase, each named on its popup
// controller field.
class InLevelPopupContent final {
public:
    static constexpr const char* PauseGameTemplate = "PauseGamePopup";
    static constexpr const char* RewardedTemplate = "RewardedPopup";
    static constexpr const char* InfinityLevelEndTemplate = "InfinityLevelEndPopup";
    static constexpr const char* BuyPowerUpTemplate = "BuyPowerUpPopup";

    // Each template unless one of its name is there.
    static void AddTemplates(PopupController& popups);
};

}  // namespace quendle
