/*
 * Widens the camera's view and moves the two HUD panels inward once, at start, and changes nothing
 * unless the screen is ultra-wide.
 */
#include "game/gameplay/GameplayUltrawideScaler.h"

#include "engine/log/Log.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/QuendleUtil.h"

namespace quendle {

void GameplayUltrawideScaler::Start() {
    if (!QuendleUtil::IsUltraWide()) {
        return;
    }
    engine::Log::Info("Ultra Wide Screen");
    if (GameplayCamera) {
        GameplayCamera->SetFieldOfView(UltraWideFieldOfView);
    }
    const auto shift = [](engine::RectTransform* panel, float by) {
        if (panel != nullptr) {
            const engine::Vector2 at = panel->AnchoredPosition();
            panel->SetAnchoredPosition({at.x, at.y + by});
        }
    };
    // Added to the present positions: minus moves the top panel down, plus moves the bottom one
    // up.
    shift(TopPanel.Get(), -TopPanelShift);
    shift(BottomPanel.Get(), BottomPanelShift);
}

}  // namespace quendle
