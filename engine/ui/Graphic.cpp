/*
 * Makes sure a widget has a RectTransform: Awake adds a missing one, and the getter does the same
 * for calls that come before Awake.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
    if (GetComponent<RectTransform>() == nullptr) {
        GetGameObject().AddComponent<RectTransform>();
    }
}

RectTransform& Graphic::GetRectTransform() const {
    auto* rect = GetComponent<RectTransform>();
    if (rect == nullptr) {
        // A const call can therefore change the object's component list.
        rect = &GetGameObject().AddComponent<RectTransform>();
    }
    return *rect;
}

float Graphic::EffectiveAlpha() const {
    return _color.a * CanvasGroup::GroupAlpha(GetGameObject());
}

}  // namespace engine
