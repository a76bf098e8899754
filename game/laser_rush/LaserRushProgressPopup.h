#pragma once

#include <array>
#include <functional>

#include "engine/core/ObjectRef.h"
#include "engine/sprite/Color.h"
#include "game/meta/popups/Popup.h"
#include "game/records/LaserRushTiers.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace quendle {

class LaserRushController;
class UserController;

// The laser-rush tiers with their medals and laser counts, the tiers reached so far coloured,
// and a bar filled up to the player's tier.
class LaserRushProgressPopup final : public Popup {
public:
    // One entry per tier from OneLaser to ThreeLaser.
    static constexpr int TierCount = 3;

    engine::ObjectRef<engine::Image> _laserRushProgressImage;
    std::array<engine::ObjectRef<engine::Image>, TierCount> _laserRushTierBackgrounds;
    std::array<engine::ObjectRef<engine::Image>, TierCount> _laserRushMedalImages;
    std::array<engine::ObjectRef<engine::Text>, TierCount> _laserRushLaserTexts;
    // The bar's fill at each tier: scene data.
    std::array<float, TierCount> _sliderFillAmountValues{};
    engine::Color _achievedLaserRushTierColor = engine::Color::FromBytes(140, 176, 66, 255);
    engine::Color _unAchievedLaserRushTierColor = engine::Color::FromBytes(74, 74, 74, 255);

    void Start() override;
    void ArrangePopup(PopupArgs& popupArgs) override;
    void ArrangeAppropriateUI();
    // 0 for NoLaser, else the tier's entry of the fill values.
    float GetAppropriateSliderFillAmountAsRushTier(LaserRushTiers tier) const;
    void OnOkayButtonClicked();

private:
    engine::ObjectRef<UserController> _userController;
    engine::ObjectRef<LaserRushController> _laserRushController;
    std::function<void()> _onClose;
};

}  // namespace quendle
