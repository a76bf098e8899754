/*
 * Records the object's rect transform, if it has one, and its local position once, when the
 * component starts.
 */
#include "game/meta/shared_popups/UITapToPlayAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace quendle {

void UITapToPlayAnimation::Start() {
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        _rectTransform = *rect;
    }
    _startLocalPosition = GetTransform().LocalPosition();
}

}  // namespace quendle
