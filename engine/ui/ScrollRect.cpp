/*
 * Turns pointer drags, normalised positions set by code and leftover velocity into changes of the
 * content's anchored position. These moves all end in SetContentPosition, which drops movement on
 * a locked axis. Limits are worked out in the viewport's local space: ContentBounds and ViewBounds
 * give the two rectangles, and CalculateOffset gives the correction between them. The drag
 * handlers only place the content; LateUpdate springs it back or lets it glide, measures the drag
 * speed that inertia uses after release, and raises the change event.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Decay by a factor only approaches zero, so speeds below this, in content units per second, are
// cut to a full stop.
constexpr float kStopSpeed = 1.0f;

float Get(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void Set(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

}  // namespace

void ScrollRect::SetContent(RectTransform* content) {
    _content = content;
    // The old position belongs to other content; comparing against it would report the swap as a
    // scroll and feed a false speed into a running drag.
    _hasPrevious = false;
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = _viewport.Get()) {
        return viewport;
    }
    return GetComponent<RectTransform>();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    _viewport = viewport;
}

Rect ScrollRect::ViewBounds() const {
    const RectTransform* viewport = Viewport();
    return viewport != nullptr ? viewport->GetRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform* content = _content.Get();
    const RectTransform* viewport = Viewport();
    if (content == nullptr || viewport == nullptr) {
        return {};
    }
    // Taking the extremes of all four corners gives an upright box even when the content is
    // rotated or scaled relative to the viewport.
    const auto corners = content->GetWorldCorners();
    const Transform& view = viewport->GetTransform();
    Vector2 min{INFINITY, INFINITY};
    Vector2 max{-INFINITY, -INFINITY};
    for (const Vector3& corner : corners) {
        const Vector2 local = view.InverseTransformPoint(corner).XY();
        min = {std::min(min.x, local.x), std::min(min.y, local.y)};
        max = {std::max(max.x, local.x), std::max(max.y, local.y)};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    const Rect content = ContentBounds();
    const Rect view = ViewBounds();
    const float contentMin = Get(content.Min(), axis);
    const float contentSize = Get(content.Size(), axis);
    const float viewMin = Get(view.Min(), axis);
    const float viewSize = Get(view.Size(), axis);
    // Content that fits has nothing hidden, so the division below would be by zero or a negative
    // size; the answer is then just one end or the other.
    if (contentSize <= viewSize + 1e-4f) {
        return viewMin > contentMin + 1e-4f ? 1.0f : 0.0f;
    }
    // With content from -2006 to 300 and a view from -300 to 300, this is 1706 / 1706 = 1, the
    // top; once the lower edges meet it is 0.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedOnAxis(int axis, float value) {
    if (_content.Get() == nullptr || std::isnan(value)) {
        return;
    }
    const Rect content = ContentBounds();
    const Rect view = ViewBounds();
    const float hidden = Get(content.Size(), axis) - Get(view.Size(), axis);
    // A value of 0 lines up the lower edges and 1 the upper ones. The value is not clamped, so one
    // outside 0..1 places the content past its end.
    const float desiredMin = Get(view.Min(), axis) - value * hidden;
    const float delta = desiredMin - Get(content.Min(), axis);
    if (std::fabs(delta) < 1e-5f) {
        return;
    }
    Vector2 position = ContentPosition();
    Set(position, axis, Get(position, axis) + delta);
    SetContentPosition(position);
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedOnAxis(0, position.x);
    SetNormalizedOnAxis(1, position.y);
}

Vector2 ScrollRect::ContentPosition() const {
    const RectTransform* content = _content.Get();
    return content != nullptr ? content->AnchoredPosition() : Vector2::Zero();
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* content = _content.Get();
    if (content == nullptr) {
        return;
    }
    const Vector2 current = content->AnchoredPosition();
    // Locked axes keep their current coordinate here, so callers may pass a full two-axis position
    // without checking the flags.
    if (!_horizontal) {
        position.x = current.x;
    }
    if (!_vertical) {
        position.y = current.y;
    }
    if (position != current) {
        content->SetAnchoredPosition(position);
    }
}

// The delta is a move not yet made, so a caller can test a position before applying it. With a
// view from -300 to 300 and content from -2006 to 300, a delta of -50 puts the top at 250 and
// returns +50; a delta that leaves no gap at either end returns 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted) {
        return offset;
    }
    const Rect content = ContentBounds();
    const Rect view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !_horizontal) || (axis == 1 && !_vertical)) {
            continue;
        }
        const float min = Get(content.Min(), axis) + Get(delta, axis);
        const float max = Get(content.Max(), axis) + Get(delta, axis);
        const float viewMin = Get(view.Min(), axis);
        const float viewMax = Get(view.Max(), axis);
        const float contentSize = max - min;
        const float viewSize = viewMax - viewMin;
        float value = 0.0f;
        if (axis == 1 && contentSize < viewSize) {
            // Short content rests against the top of the view.
            value = viewMax - max;
        } else if (axis == 0 && contentSize < viewSize) {
            // Short content always goes to the left edge. Without this case, content at -10..50 in
            // a view of 0..100 would fall through to the last test and be sent to the right edge.
            value = viewMin - min;
        } else if (min > viewMin) {
            value = viewMin - min;
        } else if (max < viewMax) {
            value = viewMax - max;
        }
        Set(offset, axis, value);
    }
    return offset;
}

Vector2 ScrollRect::LocalPointer(Vector2 screen) const {
    const RectTransform* viewport = Viewport();
    if (viewport == nullptr) {
        return screen;
    }
    return viewport->GetTransform().InverseTransformPoint({screen.x, screen.y, 0.0f}).XY();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || _content.Get() == nullptr) {
        return;
    }
    // Grabbing the content stops a glide still in progress.
    _velocity = Vector2::Zero();
    _pointerStart = LocalPointer(data.position);
    _contentStart = ContentPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!_dragging) {
        return;
    }
    const Vector2 pointerDelta = LocalPointer(data.position) - _pointerStart;
    // Measured from the start of the drag rather than the previous event, so movement lost to
    // clamping does not add up and the content keeps its place under the pointer when it returns.
    Vector2 position = _contentStart + pointerDelta;
    if (_movementType == MovementType::Clamped) {
        const Vector2 current = ContentPosition();
        // Takes the overshoot off before the move. If the top has 20 units to spare and the
        // pointer asks for -50, the offset is +30 and the content moves -20.
        position = position + CalculateOffset(position - current);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    (void)data;
    // The velocity is left alone, so the next LateUpdate can carry on from the speed measured
    // during the drag.
    _dragging = false;
}

void ScrollRect::OnEnable() {
    // Makes the first LateUpdate after enabling only record the position, so moves made while
    // disabled are not reported.
    _hasPrevious = false;
}

void ScrollRect::LateUpdate() {
    if (_content.Get() == nullptr) {
        return;
    }
    const auto deltaTime = static_cast<float>(Time::UnscaledDeltaTime());
    Vector2 position = ContentPosition();
    if (!_dragging && deltaTime > 0.0f) {
        const Vector2 offset = CalculateOffset(Vector2::Zero());
        for (int axis = 0; axis < 2; ++axis) {
            const float axisOffset = Get(offset, axis);
            if (_movementType == MovementType::Elastic && axisOffset != 0.0f) {
                // Spring back: close the gap over roughly `elasticity` seconds.
                const float step = std::min(1.0f, deltaTime / std::max(_elasticity, 1e-3f));
                // Each frame closes a share of the remaining gap: with elasticity 0.1 and a frame
                // of 0.02 s the share is 0.2, so a gap of 50 shrinks to 40, then 32. The cap of 1
                // prevents overshoot on long frames, and the floor on elasticity prevents division
                // by zero.
                Set(position, axis, Get(position, axis) + axisOffset * step);
                // Ends any glide that ran past the edge, so it does not resume once the spring has
                // closed the gap.
                Set(_velocity, axis, 0.0f);
            } else if (_inertia) {
                // The rate is the fraction of speed kept after one second, whatever the frame
                // rate: at 0.135, a speed of 1000 drops to 135 in a second.
                float speed = Get(_velocity, axis) * std::pow(_decelerationRate, deltaTime);
                if (std::fabs(speed) < kStopSpeed) {
                    speed = 0.0f;
                }
                Set(_velocity, axis, speed);
                Set(position, axis, Get(position, axis) + speed * deltaTime);
            } else {
                Set(_velocity, axis, 0.0f);
            }
        }
        if (_movementType == MovementType::Clamped) {
            // The content itself has not moved yet, so the difference is exactly this frame's
            // step, trimmed before it is applied.
            position = position + CalculateOffset(position - ContentPosition());
        }
        SetContentPosition(position);
    }
    const Vector2 now = ContentPosition();
    if (_dragging && _inertia && _hasPrevious && deltaTime > 0.0f) {
        const Vector2 measured = (now - _previousPosition) / deltaTime;
        // Blending smooths out jitter in single frames: a 0.02 s frame contributes a fifth of the
        // new speed, and one of 0.1 s or more replaces the old speed entirely.
        _velocity = Vector2::Lerp(_velocity, measured, std::min(1.0f, deltaTime * 10.0f));
    }
    // Compares whole frames, so several moves in one frame give one event, and a move that is
    // undone within the frame gives none.
    if (_hasPrevious && now != _previousPosition) {
        _onValueChanged.Invoke(NormalizedPosition());
    }
    // Stores the position read before the event, so a listener that moves the content causes
    // another report next frame.
    _previousPosition = now;
    _hasPrevious = true;
}

}  // namespace engine
