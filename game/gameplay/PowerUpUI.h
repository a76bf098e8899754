#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"
#include "engine/routine/Routine.h"
#include "engine/sprite/Color.h"
#include "game/meta/powerups/PowerUpConfig.h"
#include "game/records/PowerUpTypes.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace quendle {

class GamePlaySceneController;
class PowerUpController;
class UserController;

// One power-up button of a campaign level: the stock of its type ("+" when empty), or a lock
// with the level that unlocks it. It is usable once the level has started, each time the
// power-up group is shown for an aim; Double Balls once per aim.
class PowerUpUI final : public engine::Component {
public:
    engine::ObjectRef<::quendle::GamePlaySceneController> _gamePlaySceneController;
    PowerUpTypes _powerUpType = PowerUpTypes::Thunder;
    engine::ObjectRef<engine::Image> _powerUpImage;
    engine::ObjectRef<engine::GameObject> _lockImage;
    engine::ObjectRef<engine::Button> _usePowerUpButton;
    engine::ObjectRef<engine::Text> _powerUpAmountText;
    engine::ObjectRef<engine::Text> _powerUpPriceText;
    engine::ObjectRef<engine::Text> _powerUpRequiredLevelText;
    engine::ObjectRef<engine::GameObject> _powerUpAmountTransform;
    engine::ObjectRef<engine::GameObject> _powerUpPriceTransform;
    engine::ObjectRef<engine::RectTransform> _powerUpUsageWarning;
    engine::Color _powerUpEnabledColor = engine::Color::White();
    engine::Color _powerUpDisabledColor = engine::Color::FromBytes(120, 120, 120, 255);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPowerUpButtonClicked();
    void OnPowerUpUsed(PowerUpTypes powerUpType);
    void OnPowerUpBought(PowerUpTypes powerUpType);
    void ShowPowerUpUsageWarning();
    bool CheckPowerUpUsageWarningShowRequirement() const;
    void HidePowerUpUsageWarning();
    void SetPowerUpButtonStatus(bool status);

    bool IsPowerUpUnlocked() const { return _isPowerUpUnlocked; }

private:
    void ArrangeLock();
    void Refresh();
    engine::Routine EnableOnceTheLevelStarted();
    int StockOfType() const;

    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<PowerUpController> _powerUpController;
    std::optional<PowerUpConfig> _currentPowerUpConfig;
    bool _isPowerUpUnlocked = false;
    engine::EventToken _usedToken;
    engine::EventToken _boughtToken;
};

}  // namespace quendle
