#pragma once

#include <functional>
#include <optional>

#include "engine/core/ObjectRef.h"
#include "engine/event/EventToken.h"
#include "game/meta/popups/Popup.h"
#include "game/meta/powerups/PowerUpConfig.h"
#include "game/records/PowerUpTypes.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace quendle {

class PowerUpController;

// Sells one power-up for gold; it closes once the power-up was bought. Too little gold leads
// through the store, which brings this popup back.
class BuyPowerUpPopup final : public Popup {
public:
    engine::ObjectRef<engine::Image> _powerUpImage;
    engine::ObjectRef<engine::Text> _powerUpNameText;
    engine::ObjectRef<engine::Text> _powerUpRequiredGoldAmountText;

    void ArrangePopup(PopupArgs& popupArgs) override;
    void Start() override;
    void OnDestroy() override;

    void OnBuyPowerUpButtonClicked();
    void OnCloseButtonClicked();
    void OnPowerUpBought(PowerUpTypes powerUpType);

    PowerUpTypes Type() const { return _currentPowerUpType; }

private:
    std::function<void()> _onClose;
    PowerUpTypes _currentPowerUpType = PowerUpTypes::Thunder;
    std::optional<PowerUpConfig> _currentPowerUpConfig;
    engine::ObjectRef<PowerUpController> _powerUpController;
    engine::EventToken _boughtToken;
    bool _closing = false;
};

}  // namespace quendle
