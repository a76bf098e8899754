/*
 * Reduces the primary pointer to one flag, which a press inside the game area sets, and passes its
 * changes to the player controller as a begin, an end or a cancel. A press outside the band sets
 * nothing, so dragging it into the area later starts no touch.
 */
#include "game/gameplay/InputController.h"

#include "engine/runtime/Engine.h"
#include "engine/ui/Input.h"
#include "game/core/QuendleUtil.h"
#include "game/gameplay/PlayerController.h"

namespace quendle {

// Both bounds are exclusive. A height of 1000 gives 156 to 920, narrowed to 200 to 840 on an
// ultra-wide screen.
bool InputController::IsInGameArea(float screenY, float screenHeight, bool ultraWide) {
    if (!(screenY > AreaBottom * screenHeight && screenY < AreaTop * screenHeight)) {
        return false;
    }
    return !ultraWide ||
           (screenY > UltraWideAreaBottom * screenHeight && screenY < UltraWideAreaTop * screenHeight);
}

bool InputController::IsTouchInGameArea(engine::Vector2 screenPoint) {
    engine::Engine* engine = engine::Engine::Current();
    // Without an engine the height is 0, which leaves the band empty.
    const float height = engine != nullptr ? static_cast<float>(engine->GetScreen().height) : 0.0f;
    return IsInGameArea(screenPoint.y, height, QuendleUtil::IsUltraWide());
}

void InputController::Update() {
    const engine::Vector2 point = engine::Input::MousePosition().XY();
    if (engine::Input::GetMouseButtonDown(0) && !_gameAreaTouchBegin) {
        if (IsTouchInGameArea(point)) {
            _gameAreaTouchBegin = true;
            if (PlayerController) {
                PlayerController->TouchBegin();
            }
        }
        return;
    }
    if (!_gameAreaTouchBegin) {
        return;
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        _gameAreaTouchBegin = false;
        if (PlayerController) {
            PlayerController->TouchEnd();
        }
    } else if (engine::Input::GetMouseButton(0) && !IsTouchInGameArea(point)) {
        // Leaving the band drops the touch for good: coming back with the button held needs a new
        // press.
        _gameAreaTouchBegin = false;
        if (PlayerController) {
            PlayerController->TouchCancel();
        }
    }
}

}  // namespace quendle
