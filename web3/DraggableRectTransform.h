#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace omnara {

// Lets the player drag the panel's toggle button around: every drag that reaches the canvas
// it sits on moves the button by the pointer's movement in canvas units.
class DraggableRectTransform final : public engine::Component, public engine::IDragHandler {
public:
    engine::ObjectRef<engine::RectTransform> _toggleButtonRectTransform;

    void Awake() override;
    void OnDrag(engine::PointerEventData& data) override;

private:
    engine::ObjectRef<engine::Canvas> _canvas;
};

}  // namespace omnara
