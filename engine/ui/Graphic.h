#pragma once

#include "engine/core/Component.h"
#include "engine/sprite/Color.h"

namespace engine {

class RectTransform;

// A visible widget: drawn in tree order inside its canvas and, when it is a raycast target,
// able to take pointer hits over its rectangle.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    RectTransform& GetRectTransform() const;
    // Colour alpha times the alpha of every canvas group above.
    float EffectiveAlpha() const;

    void Awake() override;

protected:
    Graphic() = default;

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
};

}  // namespace engine
