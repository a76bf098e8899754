#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

// How a root canvas turns reference units into screen pixels. Scaling with the screen size
// blends the width and height ratios in log space by `matchWidthOrHeight` (0 = width,
// 1 = height), so a layout made for the reference resolution keeps its proportions.
class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode UiScaleMode() const { return _mode; }
    void SetUiScaleMode(ScaleMode mode) { _mode = mode; }
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; }
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);
    float ConstantScaleFactor() const { return _constantScale; }
    void SetConstantScaleFactor(float factor) { _constantScale = factor; }
    float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float pixels) { _referencePixelsPerUnit = pixels; }

    // The factor for the current Screen size; always positive.
    float ScaleFactor() const;
    static float ScaleFactorFor(Vector2 screen, Vector2 reference, float match);

private:
    ScaleMode _mode = ScaleMode::ConstantPixelSize;
    Vector2 _referenceResolution{800.0f, 600.0f};
    float _match = 0.0f;
    float _constantScale = 1.0f;
    float _referencePixelsPerUnit = 100.0f;
};

}  // namespace engine
