/*
 * Keeps a value within its limits and mirrors it in the anchors of the fill and handle. Code,
 * limit changes and pointer input all pass through Apply, which cleans the value, updates the
 * visuals and then notifies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Clean(float value) const {
    // Comparisons with NaN are false, so the clamp would not catch it.
    if (std::isnan(value)) {
        value = _minValue;
    }
    // The limits are sorted because std::clamp requires low <= high, while a slider may run from
    // 10 down to 0.
    value = std::clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    // Reapplies the value because the new limit may exclude it: raising the minimum to 5 moves a
    // value of 2 to 5 and notifies.
    Apply(_value, true);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Apply(_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Apply(_value, true);
}

void Slider::SetValue(float value) {
    Apply(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Apply(value, false);
}

float Slider::NormalizedValue() const {
    if (_maxValue == _minValue) {
        return 0.0f;
    }
    // Also works for a reversed range: a value of 7 between 10 and 0 gives -3 / -10 = 0.3.
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(_minValue + (_maxValue - _minValue) * value);
}

void Slider::Apply(float value, bool notify) {
    const float clean = Clean(value);
    const bool changed = clean != _value;
    _value = clean;
    // Runs even when the value is unchanged, since a new limit alone shifts the fraction, and
    // before the event, so listeners find the visuals up to date.
    UpdateVisuals();
    if (changed && notify) {
        _onValueChanged.Invoke(_value);
    }
}

void Slider::SetFillRect(RectTransform* fill) {
    _fillRect = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    _handleRect = handle;
    UpdateVisuals();
}

void Slider::UpdateVisuals() const {
    const float t = NormalizedValue();
    if (RectTransform* fill = _fillRect.Get()) {
        // Only the horizontal anchors follow the value; the vertical ones keep their layout.
        fill->SetAnchors({0.0f, fill->AnchorMin().y}, {t, fill->AnchorMax().y});
    }
    if (RectTransform* handle = _handleRect.Get()) {
        handle->SetAnchors({t, handle->AnchorMin().y}, {t, handle->AnchorMax().y});
    }
}

void Slider::SetFromPointer(const PointerEventData& data) {
    if (!IsInteractable()) {
        return;
    }
    const auto* rect = GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const Vector3 local = GetTransform().InverseTransformPoint({data.position.x, data.position.y, 0.0f});
    const Rect area = rect->GetRect();
    if (area.width <= 0.0f) {
        return;
    }
    // With a left edge at -100 and a width of 200, a pointer at local x 50 gives 0.75; dragging
    // beyond either edge holds the slider at that end.
    SetNormalizedValue(std::clamp((local.x - area.x) / area.width, 0.0f, 1.0f));
}

void Slider::OnPointerDown(PointerEventData& data) {
    SetFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    SetFromPointer(data);
}

}  // namespace engine
