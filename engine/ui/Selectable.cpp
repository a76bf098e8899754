/*
 * Derives a widget's usable state and tint on request from its own flags, its active state and the
 * canvas groups, so no cached result needs refreshing when one of them changes.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::GroupsAllowInteraction(GetGameObject());
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* target = _targetGraphic.Get()) {
        return target;
    }
    return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = graphic;
}

Color Selectable::StateTint() const {
    // Tested before the press, so a widget disabled while held down shows the disabled tint.
    if (!IsInteractable()) {
        return {0.78431374f, 0.78431374f, 0.78431374f, 0.5019608f};
    }
    if (_pressed) {
        return {0.78431374f, 0.78431374f, 0.78431374f, 1.0f};
    }
    return Color::White();
}

}  // namespace engine
