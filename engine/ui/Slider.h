#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/event/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value between a minimum and a maximum, set by code or by pressing and dragging along the
// slider's rectangle (left to right). The fill rectangle's right anchor and the handle's anchors
// follow the normalised value.
class Slider final : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    float Value() const { return _value; }
    // Clamped (and rounded with whole numbers); raises onValueChanged when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    Event<float>& OnValueChanged() { return _onValueChanged; }

    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    float Clean(float value) const;
    void Apply(float value, bool notify);
    void UpdateVisuals() const;
    void SetFromPointer(const PointerEventData& data);

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    ObjectRef<RectTransform> _fillRect;
    ObjectRef<RectTransform> _handleRect;
    Event<float> _onValueChanged;
};

}  // namespace engine
