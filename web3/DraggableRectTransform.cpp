/*
 * Shifts the toggle button with the pointer, using the Canvas found in Awake.
 */
#include "web3/DraggableRectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace omnara {

void DraggableRectTransform::Awake() {
    _canvas = GetComponent<engine::Canvas>();
}

void DraggableRectTransform::OnDrag(engine::PointerEventData& data) {
    engine::RectTransform* button = _toggleButtonRectTransform.Get();
    if (button == nullptr) {
        return;
    }
    // At a scale factor of 2, a pointer delta of 10 moves the button by 5.
    const float scale = _canvas ? _canvas->ScaleFactor() : 1.0f;
    button->SetAnchoredPosition(button->AnchoredPosition() + data.delta / scale);
}

}  // namespace omnara
