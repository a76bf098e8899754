/*
 * Declares a component that switches an icon between two anchored positions on pointer-down and
 * pointer-up.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace quendle {

// Moves a button's icon down while the button is held.
class UIButtonIconPosition final : public engine::Component,
                                   public engine::IPointerDownHandler,
                                   public engine::IPointerUpHandler {
public:
    engine::ObjectRef<engine::RectTransform> iconTransform;
    engine::ObjectRef<engine::Image> iconImage;
    // Both are full anchored positions, not offsets from where the icon starts. The normal one is
    // first applied on a release, not in Start.
    engine::Vector2 anchoredPositionNormal;
    engine::Vector2 anchoredPositionPressed;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

private:
    // True from a press to the next release.
    bool _pressed = false;
};

}  // namespace quendle
