/*
 * Fills the progress screen once, in Start, from the player's tier and the rush controller's
 * answers. The okay button then closes it and passes on the close callback that ArrangePopup
 * stored.
 */
#include "game/laser_rush/LaserRushProgressPopup.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ControllerManager.h"
#include "game/laser_rush/LaserRushController.h"
#include "game/meta/popups/PopupArgs.h"
#include "game/meta/profile/UserController.h"

namespace quendle {

void LaserRushProgressPopup::ArrangePopup(PopupArgs& popupArgs) {
    _onClose = popupArgs.OnPopupClose;
}

void LaserRushProgressPopup::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _laserRushController = locator->LaserRushController;
    }
    ArrangeAppropriateUI();
}

float LaserRushProgressPopup::GetAppropriateSliderFillAmountAsRushTier(LaserRushTiers tier) const {
    // Tiers count from 1 and the array from 0: TwoLaser (2) reads entry 1, while NoLaser gives -1
    // and so an empty bar. A value past the last tier also gives 0 instead of reading outside the
    // array.
    const int index = static_cast<int>(tier) - 1;
    return index < 0 || index >= TierCount ? 0.0f : _sliderFillAmountValues[static_cast<std::size_t>(index)];
}

void LaserRushProgressPopup::ArrangeAppropriateUI() {
    const LaserRushTiers playerTier =
        _userController ? _userController->GetLaserRushTier() : LaserRushTiers::NoLaser;
    if (_laserRushProgressImage) {
        _laserRushProgressImage->SetFillAmount(GetAppropriateSliderFillAmountAsRushTier(playerTier));
    }
    // Without the controller the medals keep the sprites they have and the laser texts show x0.
    const LaserRushController* rush = _laserRushController.Get();
    for (int i = 1; i <= TierCount; ++i) {
        const auto slot = static_cast<std::size_t>(i - 1);
        const auto tier = static_cast<LaserRushTiers>(i);
        if (engine::Image* background = _laserRushTierBackgrounds[slot].Get()) {
            // Reached tiers include the player's own: at TwoLaser the first two backgrounds get
            // the achieved colour and the third the other one.
            background->SetColor(i <= static_cast<int>(playerTier) ? _achievedLaserRushTierColor
                                                                   : _unAchievedLaserRushTierColor);
        }
        if (engine::Image* medal = _laserRushMedalImages[slot].Get(); medal != nullptr && rush != nullptr) {
            medal->SetSprite(rush->ReturnAppropriateMedalSpriteAsRushTier(tier));
        }
        if (engine::Text* lasers = _laserRushLaserTexts[slot].Get()) {
            const int amount = rush != nullptr ? rush->ReturnLaserAmountAsRushTier(tier) : 0;
            lasers->SetText("x" + std::to_string(amount));
        }
    }
}

void LaserRushProgressPopup::OnOkayButtonClicked() {
    PlayClickButtonAudio();
    ClosePopup(true, _onClose);
}

}  // namespace quendle
