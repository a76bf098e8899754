#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vector2.h"

namespace quendle {

class PlayerController;

// Turns the primary pointer into the begin, end and cancel of a touch inside the game area, the
// band of the screen between the HUD above and the bar below.
class InputController final : public engine::Component {
public:
    static constexpr float AreaBottom = 0.156f;
    static constexpr float AreaTop = 0.92f;
    static constexpr float UltraWideAreaBottom = 0.2f;
    static constexpr float UltraWideAreaTop = 0.84f;

    engine::ObjectRef<::quendle::PlayerController> PlayerController;

    void Update() override;

    // Only the height is tested: strictly inside the band of the screen's height.
    static bool IsTouchInGameArea(engine::Vector2 screenPoint);
    static bool IsInGameArea(float screenY, float screenHeight, bool ultraWide);

private:
    bool _gameAreaTouchBegin = false;
};

}  // namespace quendle
