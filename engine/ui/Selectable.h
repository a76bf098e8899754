#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/sprite/Color.h"

namespace engine {

class Graphic;

// A widget the player can operate: it acts only while interactable and not locked by a canvas
// group. Its target graphic (the Graphic on the same object unless set) is tinted by state.
class Selectable : public Component {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool IsInteractable() const;
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    // Normal white, disabled grey and half transparent, pressed light grey.
    Color StateTint() const;
    void SetPressed(bool pressed) { _pressed = pressed; }

protected:
    Selectable() = default;

private:
    bool _interactable = true;
    bool _pressed = false;
    ObjectRef<Graphic> _targetGraphic;
};

}  // namespace engine
