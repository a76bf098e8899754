/*
 * Turns pointer events into the pressed state and click calls; pointer clicks go through Press, so
 * both routes share its interactable check.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    if (IsInteractable()) {
        _onClick.Invoke();
    }
}

void Button::OnPointerDown(PointerEventData& data) {
    (void)data;
    SetPressed(true);
}

void Button::OnPointerUp(PointerEventData& data) {
    (void)data;
    SetPressed(false);
}

void Button::OnPointerClick(PointerEventData& data) {
    (void)data;
    Press();
}

}  // namespace engine
