/*
 * Drives a single power-up button from three inputs: the player's level, the stock of its type and
 * the start of the level. Awake looks up the controllers and the type's config, then leaves the
 * button off. Enabling subscribes to the used and bought events and starts a routine that waits
 * for the level, works out the lock again and only then lets the button be clicked. Disabling
 * drops the subscriptions and turns the button off, so the next enabling goes through the same
 * wait.
 */
#include "game/gameplay/PowerUpUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AudioController.h"
#include "game/core/BadgeTweens.h"
#include "game/core/ControllerManager.h"
#include "game/gameplay/GamePlaySceneController.h"
#include "game/meta/powerups/PowerUpController.h"
#include "game/meta/profile/UserController.h"

namespace quendle {
namespace {

void SetShown(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void PowerUpUI::Awake() {
    if (ControllerManager* locator = ControllerManager::Instance()) {
        _userController = locator->UserController;
        _powerUpController = locator->PowerUpController;
    }
    if (_powerUpController) {
        _currentPowerUpConfig = _powerUpController->GetAppropriatePowerUpConfigFromType(_powerUpType);
    }
    ArrangeLock();
    if (_powerUpUsageWarning) {
        _powerUpUsageWarning->GetGameObject().SetActive(false);
    }
    SetPowerUpButtonStatus(false);
}

void PowerUpUI::ArrangeLock() {
    // The level played, which the scene knows once it has started; the profile's before.
    const int level = _gamePlaySceneController ? _gamePlaySceneController->CurrentLevel() : 0;
    const int levelNow = level > 0 ? level : (_userController ? _userController->GetUserLevel() : 0);
    // Without a config the button stays locked. With a required level of 5, a scene level of 0
    // falls back to a profile level of, say, 4 and locks it; once the scene reports 5, the next
    // call unlocks it.
    _isPowerUpUnlocked =
        _currentPowerUpConfig && levelNow >= _currentPowerUpConfig->PowerUpRequiredLevelToOpen;
    SetShown(_lockImage, !_isPowerUpUnlocked);
    if (_powerUpImage) {
        _powerUpImage->GetGameObject().SetActive(_isPowerUpUnlocked);
    }
    SetShown(_powerUpPriceTransform, false);
    SetShown(_powerUpAmountTransform, _isPowerUpUnlocked);
    if (_powerUpRequiredLevelText) {
        _powerUpRequiredLevelText->GetGameObject().SetActive(!_isPowerUpUnlocked);
        if (_currentPowerUpConfig) {
            _powerUpRequiredLevelText->SetText(
                "LVL " + std::to_string(_currentPowerUpConfig->PowerUpRequiredLevelToOpen));
        }
    }
}

void PowerUpUI::OnEnable() {
    Refresh();
    if (PowerUpController* powerUps = _powerUpController.Get()) {
        _usedToken = powerUps->PowerUpUsed.Add(this, &PowerUpUI::OnPowerUpUsed);
        _boughtToken = powerUps->PowerUpBought.Add(this, &PowerUpUI::OnPowerUpBought);
    }
    StartRoutine(EnableOnceTheLevelStarted());
}

void PowerUpUI::OnDisable() {
    if (PowerUpController* powerUps = _powerUpController.Get()) {
        powerUps->PowerUpUsed.Remove(_usedToken);
        powerUps->PowerUpBought.Remove(_boughtToken);
    }
    // Cleared so that the tokens never refer to a subscription that has already been removed.
    _usedToken = {};
    _boughtToken = {};
    SetPowerUpButtonStatus(false);
}

engine::Routine PowerUpUI::EnableOnceTheLevelStarted() {
    // The routine ends with this component, so the condition may read its fields.
    co_await engine::WaitUntil(
        [this] { return _gamePlaySceneController && _gamePlaySceneController->IsLevelStarted; });
    // The lock comes first: Refresh returns early while the button is locked, and the last call
    // passes on the flag that ArrangeLock sets.
    ArrangeLock();
    Refresh();
    SetPowerUpButtonStatus(_isPowerUpUnlocked);
}

int PowerUpUI::StockOfType() const {
    if (!_powerUpController) {
        return 0;
    }
    const auto data = _powerUpController->GetAppropriatePowerUpDataFromType(_powerUpType);
    return data ? data->powerUpAmount : 0;
}

void PowerUpUI::Refresh() {
    if (!_isPowerUpUnlocked) {
        return;
    }
    SetShown(_powerUpPriceTransform, false);
    SetShown(_powerUpAmountTransform, true);
    if (_powerUpAmountText) {
        const int stock = StockOfType();
        // An empty stock does not disable the button: a stock of 3 reads "3", while 0 or a missing
        // record reads "+" and can still be clicked.
        _powerUpAmountText->SetText(stock <= 0 ? "+" : std::to_string(stock));
    }
}

// The click changes no text and checks no stock here. The display follows later, when the used or
// bought event for this type arrives.
void PowerUpUI::OnPowerUpButtonClicked() {
    if (ControllerManager* locator = ControllerManager::Instance();
        locator != nullptr && locator->AudioController) {
        locator->AudioController->PlayOneShot(locator->AudioController->AudioOpen);
    }
    if (PowerUpController* powerUps = _powerUpController.Get()) {
        powerUps->PreparePowerUp(_powerUpType);
    }
}

void PowerUpUI::OnPowerUpUsed(PowerUpTypes powerUpType) {
    if (powerUpType != _powerUpType) {
        return;
    }
    HidePowerUpUsageWarning();
    Refresh();
    // The button stays off until the component is enabled again, because only the routine started
    // by OnEnable turns it back on.
    if (_powerUpType == PowerUpTypes::DoubleBalls) {
        SetPowerUpButtonStatus(false);
    }
}

void PowerUpUI::OnPowerUpBought(PowerUpTypes powerUpType) {
    if (powerUpType == _powerUpType) {
        Refresh();
    }
}

// True only when the profile holds a usage entry for this type with a count of zero or less. The
// first matching entry decides, and a type without an entry gives false.
bool PowerUpUI::CheckPowerUpUsageWarningShowRequirement() const {
    if (!_isPowerUpUnlocked || !_userController) {
        return false;
    }
    for (const PowerUpUsageDTO& usage : _userController->GetPowerUpUsageList()) {
        if (usage.powerUpType == _powerUpType) {
            return usage.powerUpUsageAmount <= 0;
        }
    }
    return false;
}

void PowerUpUI::ShowPowerUpUsageWarning() {
    if (_powerUpUsageWarning) {
        // The scale is reset before showing, so a badge left at another scale appears at full
        // size.
        _powerUpUsageWarning->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        _powerUpUsageWarning->GetGameObject().SetActive(true);
    }
}

void PowerUpUI::HidePowerUpUsageWarning() {
    engine::RectTransform* badge = _powerUpUsageWarning.Get();
    // A badge that is already inactive starts no hide tween.
    if (badge == nullptr || !badge->GetGameObject().ActiveSelf()) {
        return;
    }
    BadgeTweens::Hide(*badge);
}

// Sets clickability and tint together. The lock is not consulted here, so a caller that passes
// true must have checked it.
void PowerUpUI::SetPowerUpButtonStatus(bool status) {
    if (_usePowerUpButton) {
        _usePowerUpButton->SetInteractable(status);
    }
    if (_powerUpImage) {
        _powerUpImage->SetColor(status ? _powerUpEnabledColor : _powerUpDisabledColor);
    }
}

}  // namespace quendle
