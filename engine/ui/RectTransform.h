#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Rect.h"

namespace engine {

// The rectangle of a widget inside its parent's rectangle. Anchors are fractions of the parent
// rectangle; the pivot is a fraction of this one; the anchored position is the pivot's offset
// from the anchor reference point, and sizeDelta is the size beyond what the anchors span.
//
// The object's Transform stays the one source of the widget's placement in the world (so tweens
// and parents that move transforms move widgets too): the anchored position is kept in step with
// the local position, and when the parent's rectangle changes the local position follows, as the
// anchors say. In a screen-space canvas world coordinates are screen pixels from the lower left.
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 size);
    // Edges of the rectangle relative to its anchors (lower-left and upper-right).
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);

    // The rectangle in local space (the pivot at the origin), before this object's scale.
    Rect GetRect() const;
    float Width() const { return GetRect().width; }
    float Height() const { return GetRect().height; }
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors at the parent's corners, no offsets: the same rectangle as the parent.
    void StretchToParent();

    // Lower-left, upper-left, upper-right, lower-right, in world space.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The axis-aligned bounds of the world corners.
    Rect WorldBounds() const;
    // Inside the (possibly rotated or scaled) world rectangle, edges included.
    bool ContainsWorldPoint(Vector2 point) const;

    RectTransform* ParentRect() const;

    void Awake() override;

private:
    friend class Canvas;
    Vector2 AnchorOffset(const Rect& parentRect) const;
    Rect Sync() const;
    void WriteLocal(const Rect& parentRect) const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    // Bookkeeping of the placement kept in step with the Transform (see the class comment).
    mutable Vector2 _anchoredPosition;
    mutable Vector2 _writtenLocal;
    mutable bool _adopted = false;
};

}  // namespace engine
