/*
 * Shows the name and price of one power-up and passes the buy click on to PowerUpController. The
 * popup does not act on a result of that call: it waits for the PowerUpBought event and closes
 * when its own type is reported. ArrangePopup has to run before Start, which looks up the offer by
 * the type stored there.
 */
#include "game/meta/powerups/BuyPowerUpPopup.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ControllerManager.h"
#include "game/meta/popups/BuyPowerUpPopupArgs.h"
#include "game/meta/powerups/PowerUpController.h"

namespace quendle {

void BuyPowerUpPopup::ArrangePopup(PopupArgs& popupArgs) {
    if (auto* args = dynamic_cast<BuyPowerUpPopupArgs*>(&popupArgs)) {
        _currentPowerUpType = args->PowerUpType;
    }
    _onClose = popupArgs.OnPopupClose;
}

void BuyPowerUpPopup::Start() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _powerUpController = locator->PowerUpController;
    }
    PowerUpController* powerUps = _powerUpController.Get();
    if (powerUps == nullptr) {
        return;
    }
    _currentPowerUpConfig = powerUps->GetAppropriatePowerUpConfigFromType(_currentPowerUpType);
    if (_currentPowerUpConfig) {
        if (_powerUpNameText) {
            _powerUpNameText->SetText(_currentPowerUpConfig->PowerUpName);
        }
        if (_powerUpRequiredGoldAmountText) {
            _powerUpRequiredGoldAmountText->SetText(
                std::to_string(_currentPowerUpConfig->PowerUpRequiredGoldAmount));
        }
    }
    // The token is kept so that OnDestroy can take this listener off again; the controller can
    // outlive the popup.
    _boughtToken = powerUps->PowerUpBought.Add(this, &BuyPowerUpPopup::OnPowerUpBought);
}

void BuyPowerUpPopup::OnDestroy() {
    if (PowerUpController* powerUps = _powerUpController.Get()) {
        powerUps->PowerUpBought.Remove(_boughtToken);
    }
}

void BuyPowerUpPopup::OnBuyPowerUpButtonClicked() {
    PlayClickButtonAudio();
    if (_closing) {
        return;
    }
    if (PowerUpController* powerUps = _powerUpController.Get()) {
        powerUps->BuyPowerUp(_currentPowerUpType);
    }
}

// The event is raised for every type bought or granted, so other types are ignored. _closing keeps
// a close click and a purchase from closing the popup twice.
void BuyPowerUpPopup::OnPowerUpBought(PowerUpTypes powerUpType) {
    if (powerUpType != _currentPowerUpType || _closing) {
        return;
    }
    _closing = true;
    ClosePopup(true, nullptr);
}

void BuyPowerUpPopup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    if (_closing) {
        return;
    }
    _closing = true;
    ClosePopup(true, nullptr);
}

}  // namespace quendle
