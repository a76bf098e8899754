/*
 * Moves its widget by Offset once, on waking, when the screen's ratio is below MinAspectRatio; a
 * ratio equal to the minimum leaves it in place.
 */
#include "game/meta/shared_popups/AspectRatioUIArranger.h"

#include "engine/ui/RectTransform.h"
#include "game/core/QuendleUtil.h"

namespace quendle {

void AspectRatioUIArranger::Awake() {
    if (QuendleUtil::AspectRatio() >= MinAspectRatio) {
        return;
    }
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(rect->AnchoredPosition() + Offset);
    }
}

}  // namespace quendle
