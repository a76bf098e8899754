/*
 * Computes a widget's rectangle from its parent's and keeps the anchored position and the
 * Transform's local position in agreement. There is no layout pass: queries that need the
 * placement call Sync, which first brings the ancestors up to date through GetRect, then takes
 * over a direct move of the transform or moves the transform to where the anchors say. Setters
 * follow one order: Sync, change the fields, WriteLocal with the parent rectangle that Sync
 * returned. The world-space queries build on GetRect and the Transform.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

Vector2 Mix(Vector2 from, Vector2 to, Vector2 t) {
    return {from.x + (to.x - from.x) * t.x, from.y + (to.y - from.y) * t.y};
}

// Positive when p lies to the left of the line from a to b, negative to the right, zero on it.
float Cross(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

void RectTransform::Awake() {
    Sync();
}

RectTransform* RectTransform::ParentRect() const {
    const GameObject* parent = GetGameObject().Parent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

// Where the anchors put the pivot in the parent's local space, before the anchored position.
Vector2 RectTransform::AnchorOffset(const Rect& parentRect) const {
    const Vector2 reference = Mix(_anchorMin, _anchorMax, _pivot);
    return {parentRect.x + parentRect.width * reference.x, parentRect.y + parentRect.height * reference.y};
}

// Brings the bookkeeping in step with the transform and the parent; returns the parent's
// rectangle (empty without a parent), read once so a query costs one walk up the tree.
Rect RectTransform::Sync() const {
    Rect parentRect;
    if (const RectTransform* parent = ParentRect()) {
        // GetRect syncs the parent in turn, so the walk reaches the root before this widget is
        // placed.
        parentRect = parent->GetRect();
    } else if (const Canvas* canvas = GetComponent<Canvas>()) {
        canvas->FitToScreen(const_cast<RectTransform&>(*this));
    }
    const Vector2 local = GetTransform().LocalPosition().XY();
    // A local position equal to the last one written means nobody else moved the transform, so the
    // anchored position stands and a changed parent moves the widget. With a top anchor and
    // anchored y -10, a centred parent growing from 200 to 1000 high takes local y from 90 to 490.
    if (!_adopted || local != _writtenLocal) {
        // First sight, or the transform was moved directly: the transform wins.
        _anchoredPosition = local - AnchorOffset(parentRect);
        _adopted = true;
    }
    _writtenLocal = local;
    WriteLocal(parentRect);
    return parentRect;
}

void RectTransform::WriteLocal(const Rect& parentRect) const {
    const Vector2 desired = _anchoredPosition + AnchorOffset(parentRect);
    Transform& transform = GetTransform();
    const Vector3 local = transform.LocalPosition();
    if (local.XY() != desired) {
        transform.SetLocalPosition({desired.x, desired.y, local.z});
    }
    // Without this record the next Sync would take our own write for an outside move and recompute
    // the anchored position from it.
    _writtenLocal = desired;
}

Vector2 RectTransform::AnchoredPosition() const {
    Sync();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    const Rect parent = Sync();
    _anchoredPosition = position;
    WriteLocal(parent);
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    // Sync comes before the anchor changes, so a pending direct move is converted with the old
    // anchors. The anchored position is then kept, and the widget itself moves with its new
    // reference point.
    const Rect parent = Sync();
    _anchorMin = anchor;
    WriteLocal(parent);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    const Rect parent = Sync();
    _anchorMax = anchor;
    WriteLocal(parent);
}

void RectTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax) {
    const Rect parent = Sync();
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    WriteLocal(parent);
}

void RectTransform::SetPivot(Vector2 pivot) {
    const Rect parent = Sync();
    _pivot = pivot;
    WriteLocal(parent);
}

void RectTransform::SetSizeDelta(Vector2 size) {
    const Rect parent = Sync();
    _sizeDelta = size;
    WriteLocal(parent);
}

// Anchors that meet in a point span nothing, leaving sizeDelta as the size; stretched anchors add
// the parent's size, so a 400 wide parent and a sizeDelta of -20 give 380. A negative result is
// not clamped.
Rect RectTransform::GetRect() const {
    const Vector2 parentSize = Sync().Size();
    const Vector2 size{parentSize.x * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
                       parentSize.y * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::OffsetMin() const {
    const Vector2 anchored = AnchoredPosition();
    return {anchored.x - _sizeDelta.x * _pivot.x, anchored.y - _sizeDelta.y * _pivot.y};
}

Vector2 RectTransform::OffsetMax() const {
    const Vector2 anchored = AnchoredPosition();
    return {anchored.x + _sizeDelta.x * (1.0f - _pivot.x), anchored.y + _sizeDelta.y * (1.0f - _pivot.y)};
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    // The opposite edge is read first because it depends on the size about to change. With
    // stretched anchors, zero offsets and a centred pivot, an offset of 10 gives sizeDelta -10 and
    // anchored position 5, which leaves the upper-right offset at 0.
    const Vector2 max = OffsetMax();
    const Rect parent = Sync();
    _sizeDelta = max - offset;
    _anchoredPosition = {offset.x + _sizeDelta.x * _pivot.x, offset.y + _sizeDelta.y * _pivot.y};
    WriteLocal(parent);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 min = OffsetMin();
    const Rect parent = Sync();
    _sizeDelta = offset - min;
    _anchoredPosition = {min.x + _sizeDelta.x * _pivot.x, min.y + _sizeDelta.y * _pivot.y};
    WriteLocal(parent);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect parent = Sync();
    const Vector2 parentSize = parent.Size();
    if (axis == Axis::Horizontal) {
        // Only the part the anchors do not already span goes into sizeDelta; the pivot stays in
        // place, so the rectangle grows or shrinks around it.
        _sizeDelta.x = size - parentSize.x * (_anchorMax.x - _anchorMin.x);
    } else {
        _sizeDelta.y = size - parentSize.y * (_anchorMax.y - _anchorMin.y);
    }
    WriteLocal(parent);
}

// The pivot is left alone: with these anchors and no extra size the rectangle covers the parent
// for any pivot.
void RectTransform::StretchToParent() {
    const Rect parent = Sync();
    _anchorMin = Vector2::Zero();
    _anchorMax = Vector2::One();
    _sizeDelta = Vector2::Zero();
    _anchoredPosition = Vector2::Zero();
    WriteLocal(parent);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect rect = GetRect();
    const Transform& transform = GetTransform();
    return {transform.TransformPoint({rect.xMin(), rect.yMin(), 0.0f}),
            transform.TransformPoint({rect.xMin(), rect.yMax(), 0.0f}),
            transform.TransformPoint({rect.xMax(), rect.yMax(), 0.0f}),
            transform.TransformPoint({rect.xMax(), rect.yMin(), 0.0f})};
}

Rect RectTransform::WorldBounds() const {
    const auto corners = GetWorldCorners();
    float minX = corners[0].x;
    float maxX = corners[0].x;
    float minY = corners[0].y;
    float maxY = corners[0].y;
    for (const Vector3& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
    const auto corners = GetWorldCorners();
    // Inside a convex quad: on the same side of all four edges (either winding, for mirrored
    // scales). A quad collapsed by a zero scale contains nothing.
    const Vector2 a = corners[0].XY();
    const Vector2 b = corners[1].XY();
    const Vector2 c = corners[2].XY();
    const Vector2 d = corners[3].XY();
    // Twice the signed area, from two triangles; the sign gives the winding. With all corners in
    // one point every edge test below would be zero and accept any point, so zero area is turned
    // away first.
    const float area = Cross(a, b, c) + Cross(a, c, d);
    if (area == 0.0f) {
        return false;
    }
    const float s1 = Cross(a, b, point);
    const float s2 = Cross(b, c, point);
    const float s3 = Cross(c, d, point);
    const float s4 = Cross(d, a, point);
    // Zero passes both tests, which is what includes the edges.
    const bool allNonNegative = s1 >= 0 && s2 >= 0 && s3 >= 0 && s4 >= 0;
    const bool allNonPositive = s1 <= 0 && s2 <= 0 && s3 <= 0 && s4 <= 0;
    return allNonNegative || allNonPositive;
}

}  // namespace engine
