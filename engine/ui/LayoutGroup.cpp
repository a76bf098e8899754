/*
 * Shared helpers for concrete layout groups: they gather the children to place, supply the group's
 * own rectangle and turn a distance from the upper left into anchors, size and position.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> children;
    for (const Transform* child : GetTransform().Children()) {
        const GameObject& object = child->GetGameObject();
        if (!object.IsAlive() || !object.ActiveSelf()) {
            continue;
        }
        if (auto* rect = object.GetComponent<RectTransform>();
            rect != nullptr && !LayoutUtility::IgnoresLayout(*rect)) {
            children.push_back(rect);
        }
    }
    return children;
}

RectTransform& LayoutGroup::OwnRect() const {
    auto* rect = GetComponent<RectTransform>();
    if (rect == nullptr) {
        // A missing RectTransform is added here, so callers get a valid reference even though the
        // method is const.
        rect = &GetGameObject().AddComponent<RectTransform>();
    }
    return *rect;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    const Rect current = child.GetRect();
    Vector2 anchorMin = child.AnchorMin();
    Vector2 anchorMax = child.AnchorMax();
    Vector2 sizeDelta = child.SizeDelta();
    Vector2 anchored = child.AnchoredPosition();
    const Vector2 pivot = child.Pivot();
    // Only this axis's components change, so the vertical pass keeps what the horizontal one set.
    if (axis == 0) {
        anchorMin.x = 0.0f;
        anchorMax.x = 0.0f;
        sizeDelta.x = size >= 0.0f ? size : current.width;
        // The anchored position refers to the pivot: position 10, size 100 and pivot 0.5 give 60.
        anchored.x = position + sizeDelta.x * pivot.x;
    } else {
        anchorMin.y = 1.0f;
        anchorMax.y = 1.0f;
        sizeDelta.y = size >= 0.0f ? size : current.height;
        // Anchored y grows upward while `position` grows downward: position 10, size 40 and pivot
        // 0.5 give -30.
        anchored.y = -position - sizeDelta.y * (1.0f - pivot.y);
    }
    child.SetAnchors(anchorMin, anchorMax);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchored);
}

}  // namespace engine
