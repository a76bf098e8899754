#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/event/Event.h"
#include "game/meta/powerups/PowerUpConfig.h"
#include "game/records/PowerUpDTO.h"
#include "game/records/PowerUpTypes.h"
#include "plugins/VeltoLogController.h"

namespace quendle {

class AnalyticsController;
class PopupController;
class UserController;

// The rules of the player's power-up stock: a power-up is prepared only with stock (else the
// purchase popup opens), spent once the gameplay scene has applied it, bought for gold (else the
// store opens and brings the purchase popup back) or granted without gold. The counts live in
// the profile; the offers come from the settings record PowerUpConfig.
class PowerUpController final : public engine::Component {
public:
    engine::Event<PowerUpTypes> PowerUpPrepared;
    engine::Event<PowerUpTypes> PowerUpUsed;
    engine::Event<PowerUpTypes> PowerUpBought;

    // "Thunder", "DoubleBalls", "RandomLaser"; the number for any other value.
    static std::string TypeName(PowerUpTypes type);
    // The usable rows of `list`, in order: a row with an unknown type, a negative price, an
    // unlock level below 1 or a type already given is left out, with one error line naming
    // `source` and the row.
    static std::vector<PowerUpConfig> UsableRows(const PowerUpConfigList& list, std::string_view source);

    // Takes the configuration rows from the settings.
    void Awake() override;
    // Takes the peers from the locator.
    void Start() override;

    void PreparePowerUp(PowerUpTypes powerUpType);
    void UsePowerUp(PowerUpTypes powerUpType);
    void BuyPowerUp(PowerUpTypes powerUpType);
    void BuyPowerUpWithoutGold(PowerUpTypes powerUpType, int increasePowerUpAmount);
    std::vector<PowerUpTypes> GetUnlockedPowerUpTypesList() const;
    std::optional<PowerUpConfig> GetAppropriatePowerUpConfigFromType(PowerUpTypes powerUpType) const;
    std::optional<PowerUpDTO> GetAppropriatePowerUpDataFromType(PowerUpTypes powerUpType) const;

    const std::vector<PowerUpConfig>& PowerUpConfigs() const { return _powerUpConfigList; }
    // Replaces the rows as scene content would, through the same checks as the settings' rows.
    void SetPowerUpConfigList(const PowerUpConfigList& list, std::string_view source);

private:
    bool HasProfileEntry(PowerUpTypes powerUpType) const;
    void Warn(std::string_view message, PowerUpTypes powerUpType) const;

    std::vector<PowerUpConfig> _powerUpConfigList;
    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<PopupController> _popupController;
    engine::ObjectRef<AnalyticsController> _analyticsController;
    velto::VeltoLogController _logController{velto::VeltoLogLevels::Log, "PowerUpController"};
};

}  // namespace quendle
