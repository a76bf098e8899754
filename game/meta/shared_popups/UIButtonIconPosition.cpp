/*
 * Start settles which transform to move; a press then puts it at the pressed position and a
 * release puts it back at the normal one.
 */
#include "game/meta/shared_popups/UIButtonIconPosition.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace quendle {

void UIButtonIconPosition::Start() {
    if (engine::Image* image = iconImage.Get()) {
        // When an image is set, its transform replaces the one assigned to iconTransform.
        iconTransform = image->GetComponent<engine::RectTransform>();
    }
}

void UIButtonIconPosition::OnPointerDown(engine::PointerEventData&) {
    // A second press before the release changes nothing.
    if (_pressed) {
        return;
    }
    _pressed = true;
    if (engine::RectTransform* icon = iconTransform.Get()) {
        icon->SetAnchoredPosition(anchoredPositionPressed);
    }
}

void UIButtonIconPosition::OnPointerUp(engine::PointerEventData&) {
    _pressed = false;
    if (engine::RectTransform* icon = iconTransform.Get()) {
        icon->SetAnchoredPosition(anchoredPositionNormal);
    }
}

}  // namespace quendle
